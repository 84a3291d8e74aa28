#pragma once

#include "platform/resources/asset.h"
#include "platform/resources/fields_fwd.h"

namespace engine {
class AnimatorController;
class Sprite;
class Template;
}  // namespace engine

namespace game::GameBalance {

class WeaponItem;

// One kind of fighter, playable or enemy, as the designers tune it.
//   {"type": "CharacterDescription", "characterTemplate": "templates/character.json",
//    "animator": "animation/character_body.controller.json", "maxSpeed": 5, ...}
class CharacterDescription : public engine::Asset {
 public:
  const engine::AnimatorController* Animator() const { return animator; }
  const engine::Template* CharacterTemplate() const { return characterTemplate; }
  // Kept for the menus; the character itself never applies it.
  const engine::Sprite* HeadSprite() const { return headSprite; }
  const WeaponItem* StartedWeapon() const { return startedWeapon; }
  float MaxHealth() const { return maxHealth; }
  // The largest change of horizontal velocity per second.
  float VelocityModifySpeed() const { return velocityModifySpeed; }
  float MaxSpeed() const { return maxSpeed; }
  float JumpForce() const { return jumpForce; }
  int WeaponsCount() const { return weaponsCount; }
  // The share of the arms' aim angle that the head follows.
  float HeadDirectionMultiplier() const { return headDirectionMultiplier; }
  const engine::Sprite* FirstShoulder() const { return firstShoulder; }
  const engine::Sprite* FirstForearm() const { return firstForearm; }
  const engine::Sprite* FirstForearmOutline() const { return firstForearmOutline; }
  const engine::Sprite* SecondShoulder() const { return secondShoulder; }
  const engine::Sprite* SecondForearm() const { return secondForearm; }
  const engine::Sprite* SecondForearmOutline() const { return secondForearmOutline; }

  static void DescribeFields(engine::Fields<CharacterDescription>& f);

 private:
  const engine::AnimatorController* animator = nullptr;
  const engine::Template* characterTemplate = nullptr;
  const engine::Sprite* headSprite = nullptr;
  const WeaponItem* startedWeapon = nullptr;
  float maxHealth = 100.0f;
  float velocityModifySpeed = 10.0f;
  float maxSpeed = 5.0f;
  float jumpForce = 5.0f;
  int weaponsCount = 0;
  float headDirectionMultiplier = 0.5f;
  const engine::Sprite* firstShoulder = nullptr;
  const engine::Sprite* firstForearm = nullptr;
  const engine::Sprite* firstForearmOutline = nullptr;
  const engine::Sprite* secondShoulder = nullptr;
  const engine::Sprite* secondForearm = nullptr;
  const engine::Sprite* secondForearmOutline = nullptr;
};

}  // namespace game::GameBalance
