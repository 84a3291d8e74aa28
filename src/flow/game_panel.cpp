#include "flow/game_panel.h"

#include <algorithm>

#include "core/extensions.h"
#include "platform/log.h"
#include "platform/type_registry.h"

namespace game {

void GamePanel::DescribeFields(engine::Fields<GamePanel>& f) {
  f.Add("WeaponIcon", &GamePanel::WeaponIcon)
      .Add("CartridgesInMagazine", &GamePanel::CartridgesInMagazine)
      .Add("CartridgesTotal", &GamePanel::CartridgesTotal)
      .Add("InfinityChar", &GamePanel::InfinityChar)
      .Add("MaxHealthBarValue", &GamePanel::MaxHealthBarValue)
      .Add("HealthBarImage", &GamePanel::HealthBarImage);
}

void GamePanel::AwakeSingleton() {
  if (!WeaponIcon) engine::Log::Error("GamePanel has no WeaponIcon; the weapon icon is not shown", this);
  if (!CartridgesInMagazine) engine::Log::Error("GamePanel has no CartridgesInMagazine; the magazine count is not shown", this);
  if (!CartridgesTotal) engine::Log::Error("GamePanel has no CartridgesTotal; the reserve count is not shown", this);
  if (!HealthBarImage) engine::Log::Error("GamePanel has no HealthBarImage; the health bar is not shown", this);
  SetBarWidth(MaxHealthBarValue);
}

void GamePanel::SetWeaponIcon(const engine::Sprite* weaponIcon) {
  if (WeaponIcon) WeaponIcon->sprite = weaponIcon;
}

void GamePanel::SetCartridgesInMagazine(int count) { ShowCount(CartridgesInMagazine, count); }

void GamePanel::SetTotalCartridges(int count) { ShowCount(CartridgesTotal, count); }

void GamePanel::ShowCount(const engine::Ref<engine::Text>& label, int count) const {
  if (label) label->text = count == kInfiniteCount ? InfinityChar : std::to_string(count);
}

void GamePanel::UpdateHealth(float healthPercent) {
  // Damage beyond the remaining health sends a negative share, and a zero maximum
  // health none at all (NaN); neither may turn the bar inside out.
  const float share = healthPercent > 0.0f ? std::min(healthPercent, 1.0f) : 0.0f;
  SetBarWidth(MaxHealthBarValue * share);
}

void GamePanel::SetBarWidth(float width) {
  if (HealthBarImage) Extensions::SetSizeX(*HealthBarImage, width);
}

namespace {
[[maybe_unused]] const bool registered = engine::RegisterComponent<GamePanel, SingletonBase>("GamePanel");
}

}  // namespace game
