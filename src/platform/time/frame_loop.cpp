#include "platform/time/frame_loop.h"

#include <algorithm>

#include "platform/runtime.h"
#include "platform/time/time.h"

namespace engine {

namespace {
// The accumulator is compared with a little slack, so that frames of exactly
// 1/60 s give exactly 50 physics steps a second despite rounding.
constexpr double kStepSlack = 1e-7;
}  // namespace

void FrameLoop::AdvanceClock(TimeState& t, float realSeconds) {
  const float unscaled = std::clamp(realSeconds, 0.0f, Time::kMaxFrameTime);
  t.unscaledDeltaTime = unscaled;
  t.frameDeltaTime = unscaled * t.timeScale;
  t.deltaTime = t.frameDeltaTime;
  t.realTime += unscaled;
  t.gameTime += t.frameDeltaTime;
  t.physicsAccumulator += t.frameDeltaTime;
  ++t.frameCount;
}

bool FrameLoop::RunFrame(Runtime& runtime, TimeState& t) {
  World& world = runtime.GetWorld();

  // 1
  if (!runtime.GetBackend().PumpEvents(runtime.GetInput(), runtime.GetStore())) runtime.RequestQuit();
  runtime.GetInput().NewFrame();
  AdvanceClock(t, runtime.GetBackend().FrameSeconds());

  // 2
  runtime.GetScenes().ApplyPendingLoads();

  // 3
  world.ForEachUnstarted([](Component& c) {
    if (c.started_) return;
    c.started_ = true;
    c.OnStart();
  });

  // 4
  while (t.physicsAccumulator + kStepSlack >= Time::kFixedDeltaTime) {
    t.physicsAccumulator -= Time::kFixedDeltaTime;
    t.inPhysicsStep = true;
    t.deltaTime = Time::kFixedDeltaTime;
    world.ForEachActiveWith(FrameHooks::kPhysicsStep, [](Component& c) {
      if (c.started_) c.OnPhysicsStep();
    });
    runtime.GetPhysics().Step(Time::kFixedDeltaTime);
    t.inPhysicsStep = false;
    t.deltaTime = t.frameDeltaTime;
  }

  // 5
  world.ForEachActiveWith(FrameHooks::kUpdate, [](Component& c) {
    if (c.started_) c.OnUpdate();
  });

  // 6
  runtime.GetRoutines().ResumeDue();

  // 7
  runtime.GetAnimation().Evaluate(t.frameDeltaTime);

  // 8
  world.ForEachActiveWith(FrameHooks::kLateUpdate, [](Component& c) {
    if (c.started_) c.OnLateUpdate();
  });

  // 9
  world.DestroyDue();

  // 10: visibility is decided here for every back end, drawing is the back end's.
  runtime.GetRenderSystem().Cull();
  runtime.GetBackend().Present(runtime.GetRenderSystem());
  // Sounds run on real time, so they go on while the game is paused.
  runtime.GetAudio().Update(t.unscaledDeltaTime);

  // 11: the file is written on the store's own thread, so a save is no hitch.
  runtime.GetStore().FlushInBackground();
  return !runtime.QuitRequested();
}

}  // namespace engine
