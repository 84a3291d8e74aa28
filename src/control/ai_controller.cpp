#include "control/ai_controller.h"

#include "platform/type_registry.h"

namespace game {

// Placeholder bodies: the AI is being written.
void AIController::Init(Character*, Character*, const AIConfig*) {}
void AIController::SetAlarmed(glm::vec2, bool) {}
void AIController::DescribeFields(engine::Fields<AIController>&) {}

void AIConfig::DescribeFields(engine::Fields<AIConfig>& f) {
  f.Add("PathHalfLength", &AIConfig::PathHalfLength)
      .Add("SpeedRandom", &AIConfig::SpeedRandom)
      .Add("SpeedPatrol", &AIConfig::SpeedPatrol)
      .Add("SpeedPursuit", &AIConfig::SpeedPursuit)
      .Add("WaitTime", &AIConfig::WaitTime)
      .Add("MaxDistanceToCharacter", &AIConfig::MaxDistanceToCharacter)
      .Add("UpdateTick", &AIConfig::UpdateTick)
      .Add("EnabledTimeOnInvisible", &AIConfig::EnabledTimeOnInvisible)
      .Add("OffsetHeadPosition", &AIConfig::OffsetHeadPosition);
}

namespace {
[[maybe_unused]] const bool registered = engine::RegisterComponent<AIController, InputBaseClass>("AIController");
}

}  // namespace game
