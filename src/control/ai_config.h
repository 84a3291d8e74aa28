#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "platform/fields.h"

namespace game {

// The AI tuning of one spawn group, shared by every enemy of that group; the
// AI only reads it.
struct AIConfig {
  std::int32_t PathHalfLength = 0;
  float SpeedRandom = 0.0f;
  float SpeedPatrol = 0.0f;
  float SpeedPursuit = 0.0f;
  float WaitTime = 0.0f;
  float MaxDistanceToCharacter = 0.0f;
  float UpdateTick = 1.0f;
  float EnabledTimeOnInvisible = 5.0f;
  glm::vec2 OffsetHeadPosition{0.0f, 0.0f};

  static void DescribeFields(engine::Fields<AIConfig>& f);
};

}  // namespace game
