#pragma once

#include <cstdint>

#include "platform/run_state.h"

namespace engine {

// The clock of the current run, which the frame loop advances. Game time is
// scaled and stands still at a time scale of 0; real time always runs. During
// physics-step hooks DeltaTime() is the fixed step. Only a run has a clock:
// ask while one exists.
class Time {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;
  // A stall (a breakpoint, a slow load) must not make physics take a giant step.
  static constexpr float kMaxFrameTime = 1.0f / 3.0f;

  static float DeltaTime() { return Clock().deltaTime; }
  static float UnscaledDeltaTime() { return Clock().unscaledDeltaTime; }
  static float FixedDeltaTime() { return kFixedDeltaTime; }
  static float TimeScale() { return Clock().timeScale; }
  static void SetTimeScale(float scale) { Clock().timeScale = scale < 0.0f ? 0.0f : scale; }
  static double GameTime() { return Clock().gameTime; }
  static double RealTime() { return Clock().realTime; }
  static std::int64_t FrameCount() { return Clock().frameCount; }
  static bool InPhysicsStep() { return Clock().inPhysicsStep; }

 private:
  static TimeState& Clock() { return RunState::Current()->clock_; }
};

}  // namespace engine
