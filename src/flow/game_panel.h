#pragma once

#include <string>

#include "core/singleton.h"
#include "platform/objects/object.h"
#include "platform/resources/fields_fwd.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"

namespace engine {
class RectTransform;
class Sprite;
}  // namespace engine

namespace game {

// The level's heads-up display: health bar, the selected weapon's icon and its
// two cartridge counts. It only shows what the player's character pushes.
//   {"type": "GamePanel", "WeaponIcon": "#icon", "CartridgesInMagazine": "#magazine", "CartridgesTotal": "#total",
//    "InfinityChar": "∞", "MaxHealthBarValue": 400, "HealthBarImage": "#health"}
class GamePanel : public Singleton<GamePanel> {
 public:
  // The count of a weapon without a limit.
  static constexpr int kInfiniteCount = 2147483647;

  engine::Ref<engine::Image> WeaponIcon;
  engine::Ref<engine::Text> CartridgesInMagazine;
  engine::Ref<engine::Text> CartridgesTotal;
  std::string InfinityChar;
  // A count that has run out, so an empty weapon is noticed at a glance.
  engine::Color EmptyCountColor{1.0f, 0.3f, 0.25f, 1.0f};
  float MaxHealthBarValue = 0.0f;  // the bar's width at full health
  engine::Ref<engine::Image> HealthBarImage;
  // A key cap above the weapon on the ground that the interaction key would
  // swap for the one in hand, labelled with that key; both may be left out.
  engine::Ref<engine::RectTransform> InteractionHint;
  engine::Ref<engine::Text> InteractionHintKey;
  float InteractionHintHeight = 0.6f;  // world units above the weapon

  void SetWeaponIcon(const engine::Sprite* weaponIcon);
  void SetCartridgesInMagazine(int count);
  void SetTotalCartridges(int count);
  // A share of the maximum health; the bar's height stays.
  void UpdateHealth(float healthPercent);

  static void DescribeFields(engine::Fields<GamePanel>& f);

 protected:
  // A level starts with a full bar.
  void AwakeSingleton() override;
  // After the camera has followed, so the hint sits on the weapon it names.
  void OnLateUpdate() override;

 private:
  void UpdateInteractionHint();
  void ShowCount(const engine::Ref<engine::Text>& label, engine::Color normal, int count) const;
  void SetBarWidth(float width);

  // The counts' colours as the HUD was made, for counts that are not empty.
  engine::Color magazineColor_;
  engine::Color totalColor_;
};

}  // namespace game
