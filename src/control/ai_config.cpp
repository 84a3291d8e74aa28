/*
 * Publishes the members of AIConfig to the engine's field system, each under its own C++ name.
 */
#include "control/ai_config.h"

#include "platform/resources/fields.h"

namespace game {

void AIConfig::DescribeFields(engine::Fields<AIConfig>& f) {
  // These names start with a capital, unlike the weapon's fields, and have to match the data
  // letter for letter. A new tuning value needs a line here as well as its member.
  f.Add("PathHalfLength", &AIConfig::PathHalfLength)
      .Add("SpeedRandom", &AIConfig::SpeedRandom)
      .Add("SpeedPatrol", &AIConfig::SpeedPatrol)
      .Add("SpeedPursuit", &AIConfig::SpeedPursuit)
      .Add("WaitTime", &AIConfig::WaitTime)
      .Add("MaxDistanceToCharacter", &AIConfig::MaxDistanceToCharacter)
      .Add("UpdateTick", &AIConfig::UpdateTick)
      .Add("EnabledTimeOnInvisible", &AIConfig::EnabledTimeOnInvisible)
      .Add("OffsetHeadPosition", &AIConfig::OffsetHeadPosition)
      .Add("KeepDistance", &AIConfig::KeepDistance)
      .Add("BurstLength", &AIConfig::BurstLength)
      .Add("LobSpeed", &AIConfig::LobSpeed)
      .Add("LobGravity", &AIConfig::LobGravity)
      .Add("LobSightHeight", &AIConfig::LobSightHeight);
}

}  // namespace game
