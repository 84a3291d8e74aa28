#pragma once

#include <cstdint>

namespace engine {

struct TimeState {
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  float frameDeltaTime = 0.0f;  // the scaled frame time, kept while physics steps borrow deltaTime
  float timeScale = 1.0f;
  double gameTime = 0.0;
  double realTime = 0.0;
  double physicsAccumulator = 0.0;
  std::int64_t frameCount = 0;
  bool inPhysicsStep = false;
};

// The clock of the frame loop. Game time is scaled and stands still at a time
// scale of 0; real time always runs. During physics-step hooks DeltaTime() is the
// fixed step.
class Time {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;
  // A stall (a breakpoint, a slow load) must not make physics take a giant step.
  static constexpr float kMaxFrameTime = 1.0f / 3.0f;

  static float DeltaTime() { return state_.deltaTime; }
  static float UnscaledDeltaTime() { return state_.unscaledDeltaTime; }
  static float FixedDeltaTime() { return kFixedDeltaTime; }
  static float TimeScale() { return state_.timeScale; }
  static void SetTimeScale(float scale) { state_.timeScale = scale < 0.0f ? 0.0f : scale; }
  static double GameTime() { return state_.gameTime; }
  static double RealTime() { return state_.realTime; }
  static std::int64_t FrameCount() { return state_.frameCount; }
  static bool InPhysicsStep() { return state_.inPhysicsStep; }

 private:
  friend class FrameLoop;
  static inline TimeState state_{};
};

}  // namespace engine
