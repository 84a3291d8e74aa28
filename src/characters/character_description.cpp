/*
 * Names the tuning values of a fighter so that they can be filled in from asset data, and
 * registers the asset type under the name that data gives as its type. The class offers only
 * getters, so this list is the way values get in.
 */
#include "characters/character_description.h"

#include "characters/weapon_item.h"
#include "platform/animation/animator_controller.h"
#include "platform/render/sprite.h"
#include "platform/resources/type_registry.h"
#include "platform/scenes/template.h"

namespace game::GameBalance {

// A new field needs an entry here, or it keeps its default from the class whatever the data says.
// Being a static member lets the function reach the private fields.
void CharacterDescription::DescribeFields(engine::Fields<CharacterDescription>& f) {
  f.Add("animator", &CharacterDescription::animator)
      .Add("characterTemplate", &CharacterDescription::characterTemplate)
      .Add("headSprite", &CharacterDescription::headSprite)
      .Add("startedWeapon", &CharacterDescription::startedWeapon)
      .Add("maxHealth", &CharacterDescription::maxHealth)
      .Add("velocityModifySpeed", &CharacterDescription::velocityModifySpeed)
      .Add("maxSpeed", &CharacterDescription::maxSpeed)
      .Add("jumpForce", &CharacterDescription::jumpForce)
      .Add("weaponsCount", &CharacterDescription::weaponsCount)
      .Add("headDirectionMultiplier", &CharacterDescription::headDirectionMultiplier)
      .Add("firstShoulder", &CharacterDescription::firstShoulder)
      .Add("firstForearm", &CharacterDescription::firstForearm)
      .Add("firstForearmOutline", &CharacterDescription::firstForearmOutline)
      .Add("secondShoulder", &CharacterDescription::secondShoulder)
      .Add("secondForearm", &CharacterDescription::secondForearm)
      .Add("secondForearmOutline", &CharacterDescription::secondForearmOutline);
}

namespace {
// Initialising this constant performs the registration.
[[maybe_unused]] const bool registered = engine::RegisterAsset<CharacterDescription>("CharacterDescription");
}

}  // namespace game::GameBalance
