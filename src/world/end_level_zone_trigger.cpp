/*
 * Ends the level as won when a collider of the filtered layers enters, unless the battle code
 * already counts the level as over.
 */
#include "world/end_level_zone_trigger.h"

#include "characters/battle_entity.h"
#include "core/extensions.h"
#include "flow/in_game_menu.h"
#include "platform/physics/collider_2d.h"
#include "platform/resources/type_registry.h"

namespace game {

void EndLevelZoneTrigger::OnTriggerEnter(engine::Collider2D& other) {
  if (!Extensions::LayerInMask(TriggeredFilter, Extensions::Layer(other))) return;
  // A level already lost stays lost, though the body may slide in.
  if (BattleEntity::LevelIsOver()) return;
  // The argument true stands for the won outcome. With no menu instance the entry has no effect,
  // and a later entry can still end the level.
  if (InGameMenu* menu = InGameMenu::Instance()) menu->ShowGameOver(true);
}

void EndLevelZoneTrigger::DescribeFields(engine::Fields<EndLevelZoneTrigger>& f) {
  f.Add("TriggeredFilter", &EndLevelZoneTrigger::TriggeredFilter);
}

namespace {
[[maybe_unused]] const bool registered = engine::RegisterComponent<EndLevelZoneTrigger>("EndLevelZoneTrigger");
}

}  // namespace game
