#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "platform/resources/fields_fwd.h"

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
  // Kinds of enemy beyond the pistol soldier; each left at 0 keeps him as he is.
  // Closer than this to the opponent it sees, it backs away while it shoots.
  float KeepDistance = 0.0f;
  // Seconds the trigger stays held after a sighting (0: until the next tick),
  // so an automatic weapon fires bursts.
  float BurstLength = 0.0f;
  // Launch speed and gravity of what it throws: with both set it aims along
  // the high arc that drops onto the opponent, over cover.
  float LobSpeed = 0.0f;
  float LobGravity = 0.0f;
  // Height above the head of a second sight ray, taken when cover blocks the
  // first: a thrower sees over what it throws over.
  float LobSightHeight = 0.0f;

  static void DescribeFields(engine::Fields<AIConfig>& f);
};

}  // namespace game
