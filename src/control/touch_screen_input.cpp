/*
 * Answers movement and action queries from on-screen buttons and chooses an aim whenever
 * UpdateInput runs. The queries look at the buttons at the moment of the call and store nothing.
 * SelectInput and DeselectInput show and hide the button holder, then hand over to AutoAimInput.
 * UpdateInput leaves the aim to AimAtTarget first and works out a direction itself only when that
 * reports false.
 */
#include "control/touch_screen_input.h"

#include "characters/battle_entity.h"
#include "characters/character.h"
#include "menus/custom_button.h"
#include "platform/objects/game_object.h"
#include "platform/resources/type_registry.h"

namespace game {
namespace {

// The reference is tested before it is followed, so a button left unset in the data reads as not
// pressed.
bool IsPressed(const engine::Ref<CustomButton>& button) { return button && button->Pressed(); }
bool WentDown(const engine::Ref<CustomButton>& button) { return button && button->ButtonDown(); }

}  // namespace

glm::vec2 TouchScreenInput::MoveAxis() const {
  if (IsPressed(MoveToLeftButton)) return {-1.0f, 0.0f};
  if (IsPressed(MoveToRightButton)) return {1.0f, 0.0f};
  return {0.0f, 0.0f};
}

// Shot and ShotPressed watch the same FireButton: this one asks for ButtonDown, the other for
// Pressed.
bool TouchScreenInput::Shot() const { return WentDown(FireButton); }
bool TouchScreenInput::ShotPressed() const { return IsPressed(FireButton); }
bool TouchScreenInput::Jump() const { return WentDown(JumpButton); }
bool TouchScreenInput::Reload() const { return WentDown(ReloadButton); }
bool TouchScreenInput::Interaction() const { return WentDown(InteractionButton); }
bool TouchScreenInput::NextGun() const { return WentDown(NextGunButton); }

// The holder is optional; with none set, selecting the provider still works and no object is
// switched.
void TouchScreenInput::ShowButtons(bool shown) {
  if (engine::GameObject* holder = ButtonsHolder.Get()) holder->SetActive(shown);
}

void TouchScreenInput::SelectInput(InputController* controller) {
  ShowButtons(true);
  AutoAimInput::SelectInput(controller);
}

void TouchScreenInput::DeselectInput() {
  ShowButtons(false);
  AutoAimInput::DeselectInput();
}

void TouchScreenInput::UpdateInput() {
  const Character* character = SelectedCharacter();
  if (BattleEntity::GameInPause() || !character) return;
  if (AimAtTarget(*character)) return;
  float x = MoveAxis().x;
  // MoveAxis returns exactly -1, 0 or 1, so comparing with 0 is exact. With no move button held,
  // the character's own direction gives the side.
  if (x == 0.0f) x = static_cast<float>(character->DirectionByX());
  // The offset is level: moving left with a DistanceToAim of 10 gives (-10, 0).
  AimFrom(*character, {x * DistanceToAim(), 0.0f});
}

void TouchScreenInput::DescribeFields(engine::Fields<TouchScreenInput>& f) {
  f.Add("ButtonsHolder", &TouchScreenInput::ButtonsHolder)
      .Add("MoveToLeftButton", &TouchScreenInput::MoveToLeftButton)
      .Add("MoveToRightButton", &TouchScreenInput::MoveToRightButton)
      .Add("FireButton", &TouchScreenInput::FireButton)
      .Add("JumpButton", &TouchScreenInput::JumpButton)
      .Add("ReloadButton", &TouchScreenInput::ReloadButton)
      .Add("InteractionButton", &TouchScreenInput::InteractionButton)
      .Add("NextGunButton", &TouchScreenInput::NextGunButton);
}

namespace {
[[maybe_unused]] const bool registered = engine::RegisterComponent<TouchScreenInput, AutoAimInput>("TouchScreenInput");
}

}  // namespace game
