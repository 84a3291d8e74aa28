#pragma once

#include <cstdint>

namespace engine {

// The clock of one run, which the frame loop advances and Time reads.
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

}  // namespace engine
