/*
 * Shows the weapon icon, the cartridge counts and the health bar as they are pushed in through the
 * setters, while the interaction hint is worked out afresh in each late update from the state of
 * the battle. Widget references are checked before use, so a panel that lacks some of them still
 * shows the rest.
 */
#include "flow/game_panel.h"

#include <algorithm>

#include "characters/battle_entity.h"
#include "characters/character.h"
#include "characters/loot.h"
#include "control/key_binding.h"
#include "control/key_cap_label.h"
#include "core/extensions.h"
#include "platform/log.h"
#include "platform/objects/game_object.h"
#include "platform/objects/transform.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/resources/type_registry.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace game {

void GamePanel::DescribeFields(engine::Fields<GamePanel>& f) {
  f.Add("WeaponIcon", &GamePanel::WeaponIcon)
      .Add("CartridgesInMagazine", &GamePanel::CartridgesInMagazine)
      .Add("CartridgesTotal", &GamePanel::CartridgesTotal)
      .Add("InfinityChar", &GamePanel::InfinityChar)
      .Add("EmptyCountColor", &GamePanel::EmptyCountColor)
      .Add("MaxHealthBarValue", &GamePanel::MaxHealthBarValue)
      .Add("HealthBarImage", &GamePanel::HealthBarImage)
      .Add("InteractionHint", &GamePanel::InteractionHint)
      .Add("InteractionHintKey", &GamePanel::InteractionHintKey)
      .Add("InteractionHintHeight", &GamePanel::InteractionHintHeight);
}

namespace {

// The name of the key the device in use binds to the interaction; empty when
// it binds none.
std::string InteractionKeyName() {
  const KeyMap* keys = KeyBinding::SelectedKeys();
  if (!keys) return {};
  const auto bound = keys->find(ActionKey::Interaction);
  // A missing key map, an unbound action and a binding to None all give an empty name, which the
  // caller takes as a reason to hide the hint.
  if (bound == keys->end() || bound->second == engine::KeyCode::None) return {};
  return KeyCapLabel(bound->second);
}

}  // namespace

// Missing references are reported once here, not at every push. The hint's references are
// optional, so they are not reported.
void GamePanel::AwakeSingleton() {
  if (!WeaponIcon) engine::Log::Error("GamePanel has no WeaponIcon; the weapon icon is not shown", this);
  if (!CartridgesInMagazine)
    engine::Log::Error("GamePanel has no CartridgesInMagazine; the magazine count is not shown", this);
  if (!CartridgesTotal) engine::Log::Error("GamePanel has no CartridgesTotal; the reserve count is not shown", this);
  if (!HealthBarImage) engine::Log::Error("GamePanel has no HealthBarImage; the health bar is not shown", this);
  if (CartridgesInMagazine) magazineColor_ = CartridgesInMagazine->color;
  if (CartridgesTotal) totalColor_ = CartridgesTotal->color;
  SetBarWidth(MaxHealthBarValue);
}

void GamePanel::OnLateUpdate() { UpdateInteractionHint(); }

void GamePanel::UpdateInteractionHint() {
  engine::RectTransform* hint = InteractionHint.Get();
  if (!hint) return;
  const BattleEntity* battle = BattleEntity::Instance();
  const Character* player = battle ? battle->ControlledCharacter() : nullptr;
  // Tested from left to right, so the player is known to exist before it is asked anything. No
  // loot is offered to a dead or unarmed player, or during a pause.
  const Loot* loot = player && !player->IsDead() && !BattleEntity::GameInPause() && player->SelectedWeapon()
                         ? player->LootInInteractionZone()
                         : nullptr;
  const std::string key = loot ? InteractionKeyName() : std::string();
  const engine::Camera* camera = engine::Camera::Main();
  const engine::Canvas* canvas = GetGameObject().GetComponent<engine::Canvas>();
  // The key is non-empty only when there is loot, so a shown hint implies that loot is not null
  // and it can be read below without another check.
  const bool shown = !key.empty() && camera && canvas;
  // Set on both outcomes and before the return; otherwise a hint from an earlier frame would stay
  // up after the player walks away.
  hint->GetGameObject().SetActive(shown);
  if (!shown) return;
  if (InteractionHintKey) InteractionHintKey->text = key;
  const glm::vec3 above = loot->GetTransform().Position() + glm::vec3(0.0f, InteractionHintHeight, 0.0f);
  const glm::vec2 screenSize(engine::kLogicalScreenSize);
  // The height was added in world units, so the raised point goes from world to screen and then
  // from screen to canvas.
  hint->anchoredPosition = canvas->ScreenToCanvas(glm::vec2(camera->WorldToScreenPoint(above)), screenSize);
}

void GamePanel::SetWeaponIcon(const engine::Sprite* weaponIcon) {
  if (WeaponIcon) WeaponIcon->sprite = weaponIcon;
}

void GamePanel::SetCartridgesInMagazine(int count) { ShowCount(CartridgesInMagazine, magazineColor_, count); }

void GamePanel::SetTotalCartridges(int count) { ShowCount(CartridgesTotal, totalColor_, count); }

void GamePanel::ShowCount(const engine::Ref<engine::Text>& label, engine::Color normal, int count) const {
  if (!label) return;
  // The infinite count is the largest int, so it must be caught before it is printed as a number.
  // A count of 30 shows "30" in the normal colour, 0 shows "0" in EmptyCountColor, and the
  // infinite count shows InfinityChar in the normal colour.
  label->text = count == kInfiniteCount ? InfinityChar : std::to_string(count);
  label->color = count <= 0 ? EmptyCountColor : normal;
}

void GamePanel::UpdateHealth(float healthPercent) {
  // Damage beyond the remaining health sends a negative share, and a zero maximum
  // health none at all (NaN); neither may turn the bar inside out.
  const float share = healthPercent > 0.0f ? std::min(healthPercent, 1.0f) : 0.0f;
  // With a full width of 400, a share of 0.25 gives 100 and 1.5 gives 400. Both -0.2 and NaN give
  // 0, since a comparison with NaN is false.
  SetBarWidth(MaxHealthBarValue * share);
}

void GamePanel::SetBarWidth(float width) {
  if (HealthBarImage) Extensions::SetSizeX(*HealthBarImage, width);
}

namespace {
[[maybe_unused]] const bool registered = engine::RegisterComponent<GamePanel, SingletonBase>("GamePanel");
}

}  // namespace game
