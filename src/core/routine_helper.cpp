/*
 * Steps a caller's routine inside a wrapper that runs on one object kept across scene loads and
 * created on first use. The wrapper passes on the inner routine's waits and calls the completion
 * action at the end. To stop a launch, use the handle it returned, which belongs to the wrapper.
 */
#include "core/routine_helper.h"

#include "platform/log.h"
#include "platform/resources/type_registry.h"
#include "platform/runtime.h"

namespace game {

RoutineHelper& RoutineHelper::Launcher() {
  static engine::Ref<RoutineHelper> instance;
  if (!instance) {
    engine::GameObject& object = engine::GameObject::Create("RoutineHelper");
    engine::Runtime::Current().GetScenes().DontDestroyOnLoad(object);
    instance = &object.AddComponent<RoutineHelper>();
  }
  return *instance;
}

engine::RoutineHandle RoutineHelper::LaunchRoutineWithEndAction(engine::Routine routine,
                                                                std::function<void()> onCompleteAction) {
  return Launcher().StartRoutine(Wrap(std::move(routine), std::move(onCompleteAction)));
}

void RoutineHelper::BreakRoutine(engine::RoutineHandle handle) { Launcher().StopRoutine(handle); }

void RoutineHelper::PrewarmLaunches(std::size_t count) {
  engine::PrewarmRoutineFrames(count, [] { return Wrap({}, {}); });
}

engine::Routine RoutineHelper::Wrap(engine::Routine routine, std::function<void()> onCompleteAction) {
  for (;;) {
    const bool goesOn = routine.Step();
    // Looked at before goesOn, so a step that threw is not by itself taken for the routine's end.
    if (std::exception_ptr error = routine.TakeError()) {
      engine::Log::Error("Routine failed: " + engine::DescribeException(error));
      // Without this wait, a routine failing at every step would keep the loop spinning within one
      // frame.
      co_await engine::NextFrame{};
      continue;
    }
    if (!goesOn) break;
    co_await routine.CurrentWait();
  }
  if (onCompleteAction) onCompleteAction();
}

namespace {
[[maybe_unused]] const bool registered = engine::RegisterComponent<RoutineHelper>("RoutineHelper");
}

}  // namespace game
