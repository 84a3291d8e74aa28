/*
 * Runs routines on a live runtime and checks when they resume and what ends them: a stop by
 * handle, deactivation or destruction of their object, an escaping exception, or a stop from
 * inside. The routines count their own resumptions, so a counter that stands still after further
 * frames shows that a routine is waiting or gone. The runtime's routine count tells those two
 * apart.
 */
#include "platform/time/routine.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/log.h"
#include "platform/objects/world.h"
#include "platform/time/time.h"
#include "support/runtime_fixture.h"

namespace {

class Counter : public engine::Behaviour {
 public:
  int gameTicks = 0;
  int realTicks = 0;
  int frames = 0;

  engine::Routine CountGameSeconds() {
    for (;;) {
      co_await engine::WaitSeconds{0.5f};
      ++gameTicks;
    }
  }
  engine::Routine CountRealSeconds() {
    for (;;) {
      co_await engine::WaitRealSeconds{0.5f};
      ++realTicks;
    }
  }
  engine::Routine CountFrames() {
    for (;;) {
      co_await engine::NextFrame{};
      ++frames;
    }
  }
  engine::Routine FailAfterAFrame() {
    co_await engine::NextFrame{};
    throw std::runtime_error("out of ammunition");
  }
};

class RoutineTest : public test::RuntimeTest {
 protected:
  Counter& MakeCounter(const std::string& name = "Counter") {
    return engine::GameObject::Create(name).AddComponent<Counter>();
  }
};

TEST_F(RoutineTest, GameTimeWaitsStandStillAtTimeScaleZeroWhileRealTimeRuns) {
  Counter& counter = MakeCounter();
  counter.StartRoutine(counter.CountGameSeconds());
  counter.StartRoutine(counter.CountRealSeconds());
  // At sixty frames a second, 61 frames last about 1.017 s, enough for two waits of 0.5 s with a
  // frame to spare for rounding.
  Step(61);  // a little over one second
  EXPECT_EQ(counter.gameTicks, 2);
  EXPECT_EQ(counter.realTicks, 2);

  engine::Time::SetTimeScale(0.0f);
  Step(60);
  EXPECT_EQ(counter.gameTicks, 2);
  EXPECT_EQ(counter.realTicks, 4);

  engine::Time::SetTimeScale(1.0f);
  Step(60);
  // The game-time wait was held, not dropped, during the pause: one more second of frames brings
  // two more ticks.
  EXPECT_EQ(counter.gameTicks, 4);
}

TEST_F(RoutineTest, StopsByHandleAloneAndAllWithTheObject) {
  Counter& counter = MakeCounter();
  const engine::RoutineHandle frames = counter.StartRoutine(counter.CountFrames());
  counter.StartRoutine(counter.CountRealSeconds());
  Step(3);
  EXPECT_EQ(counter.frames, 3);
  counter.StopRoutine(frames);
  Step(30);
  EXPECT_EQ(counter.frames, 3);
  // The 33 frames so far last about 0.55 s, so the real-time routine has passed one wait and is in
  // its second.
  EXPECT_EQ(counter.realTicks, 1);
  EXPECT_EQ(Runtime().GetRoutines().Count(), 1u);

  counter.GetGameObject().SetActive(false);
  EXPECT_EQ(Runtime().GetRoutines().Count(), 0u);
  counter.GetGameObject().SetActive(true);
  Step(60);
  // Another second would have added two ticks had the routine survived or resumed on activation.
  EXPECT_EQ(counter.realTicks, 1);  // deactivation ended it for good
}

TEST_F(RoutineTest, StopsWhenItsObjectIsDestroyed) {
  Counter& counter = MakeCounter();
  counter.StartRoutine(counter.CountFrames());
  // Destruction is completed by a later frame, after which the counter reference must not be used.
  // The Ref can still be asked whether the object exists.
  engine::Ref<Counter> ref(&counter);
  engine::Destroy(counter.GetGameObject());
  Step(2);
  EXPECT_FALSE(ref);
  EXPECT_EQ(Runtime().GetRoutines().Count(), 0u);
}

TEST_F(RoutineTest, AnEscapingExceptionIsLoggedAndEndsOnlyThatRoutine) {
  engine::LogCapture log;
  Counter& counter = MakeCounter("Gunner");
  counter.StartRoutine(counter.FailAfterAFrame());
  counter.StartRoutine(counter.CountFrames());
  Step(3);
  // The failing routine throws in the first of the three frames; a single entry shows it was not
  // resumed in the other two.
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_EQ(log.Entries()[0].message, "Routine failed: out of ammunition");
  EXPECT_EQ(log.Entries()[0].context, "Gunner");
  EXPECT_EQ(counter.frames, 3);
  EXPECT_EQ(Runtime().GetRoutines().Count(), 1u);
}

TEST_F(RoutineTest, ARoutineMayStopItselfAndStartOthers) {
  class Juggler : public engine::Behaviour {
   public:
    int started = 0;
    engine::RoutineHandle self;
    engine::Routine StopSelf() {
      co_await engine::NextFrame{};
      for (int i = 0; i < 20; ++i) StartRoutine(Child());  // grows the routine list under us
      // The routine is still running when it stops itself, so its frame has to stay valid until it
      // reaches the next wait. From there it must not be resumed.
      StopRoutine(self);
      co_await engine::NextFrame{};
      ADD_FAILURE() << "ran on after stopping itself";
    }
    engine::Routine Child() {
      ++started;
      co_await engine::NextFrame{};
    }
  };
  auto& juggler = engine::GameObject::Create("J").AddComponent<Juggler>();
  // The handle is stored only after StartRoutine returns. That is early enough, because the body
  // reads it after its first wait, in the next frame.
  juggler.self = juggler.StartRoutine(juggler.StopSelf());
  Step(3);
  EXPECT_EQ(juggler.started, 20);
  EXPECT_EQ(Runtime().GetRoutines().Count(), 0u);
}

}  // namespace
