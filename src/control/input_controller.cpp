/*
 * Keeps one input provider selected and passes on its results each update. A change of device goes
 * through SetController, which swaps the provider, stores the type and hands the new provider to
 * the character. An update first lets the provider refresh itself, then places the reticle at its
 * aim, and only then looks for a device switch, so a provider selected there is first updated in
 * the next one.
 */
#include "control/input_controller.h"

#include "characters/battle_entity.h"
#include "characters/character.h"
#include "control/aim.h"
#include "core/player_profile.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/objects/transform.h"
#include "platform/resources/type_registry.h"
#include "platform/runtime.h"

namespace game {

void InputController::AwakeSingleton() { SetController(PlayerProfile::GetInputType()); }

InputBaseClass* InputController::ProviderOf(InputType type) const {
  switch (type) {
    case InputType::TouchScreen:
      return TouchScreenInput.Get();
    case InputType::GamePad:
      return GamePadInput.Get();
    case InputType::KeyboardAndMouse:
      return KeyBoardAndMouseInput.Get();
  }
  return nullptr;
}

void InputController::SetController(InputType type) {
  if (InputBaseClass* current = currentController_.Get()) current->DeselectInput();
  InputBaseClass* provider = ProviderOf(type);
  if (!provider) {
    // The type changes along with the provider, so the profile and the key tests in OnUpdate
    // describe the device really in use. A stored GamePad type without a pad provider is thus
    // saved back as KeyboardAndMouse.
    type = InputType::KeyboardAndMouse;
    provider = KeyBoardAndMouseInput.Get();
  }
  currentController_ = provider;
  inputType_ = type;
  PlayerProfile::SetInputType(type);
  if (provider)
    provider->SelectInput(this);
  else
    engine::Log::Error("InputController has no KeyBoardAndMouseInput; nobody steers the character", this);
  // A character selected earlier would otherwise keep the provider that was just deselected.
  if (Character* character = selectedCharacter_.Get()) character->SetInput(provider);
}

void InputController::SelectCharacter(Character* character) {
  selectedCharacter_ = character;
  if (character) character->SetInput(currentController_.Get());
}

bool InputController::WentDown(int keyCode) const {
  return engine::Runtime::Current().GetInput().GetKeyDown(static_cast<engine::KeyCode>(keyCode));
}

namespace {
// Start, in pad order.
constexpr engine::KeyCode kPadPauseKey = engine::KeyCode::JoystickButton7;
}  // namespace

bool InputController::PadPauseToggled() const {
  return inputType_ == InputType::GamePad && WentDown(static_cast<int>(kPadPauseKey));
}

bool InputController::PadInUseLost() const {
  return inputType_ == InputType::GamePad && engine::Runtime::Current().GetInput().PadInUseLost();
}

// A dead character's weapon no longer settles, so its reticle stays as it was.
void InputController::ShowScatter(game::Aim& reticle) const {
  const Character* character = selectedCharacter_.Get();
  if (!character || character->IsDead()) return;
  if (const WeaponEntity* weapon = character->SelectedWeapon()) reticle.SetScatter(weapon->CurrentScatter());
}

void InputController::OnUpdate() {
  InputBaseClass* current = currentController_.Get();
  if (current) current->UpdateInput();
  if (game::Aim* reticle = aim.Get(); reticle && current) {
    const glm::vec2 aimPos = current->AimPos();
    engine::Transform& place = reticle->GetTransform();
    // Only x and y follow the aim; the reticle keeps its own depth.
    place.SetPosition({aimPos.x, aimPos.y, place.Position().z});
    ShowScatter(*reticle);
    reticle->SetShown(!BattleEntity::GameInPause());
  }

  // Each test sees the switch the one before it made.
  if (inputType_ != InputType::TouchScreen) {
    if (engine::Runtime::Current().GetInput().TouchCount() > 0) SetController(InputType::TouchScreen);
  }
  // A later test can override an earlier one: a touch and the pad key in the same update end on
  // the pad, and with the keyboard key down too, on the keyboard.
  if (inputType_ != InputType::GamePad) {
    if (WentDown(KeySelectGamePad)) SetController(InputType::GamePad);
    // Space is by default both the keyboard's jump and its selection key, so without this return
    // each jump would deselect and reselect the provider and store the type again.
    if (inputType_ == InputType::KeyboardAndMouse) return;
  }
  if (WentDown(KeySelectKeyBoard)) SetController(InputType::KeyboardAndMouse);
}

void InputController::DescribeFields(engine::Fields<InputController>& f) {
  f.Add("KeyBoardAndMouseInput", &InputController::KeyBoardAndMouseInput)
      .Add("GamePadInput", &InputController::GamePadInput)
      .Add("TouchScreenInput", &InputController::TouchScreenInput)
      .Add("KeySelectKeyBoard", &InputController::KeySelectKeyBoard)
      .Add("KeySelectGamePad", &InputController::KeySelectGamePad)
      .Add("aim", &InputController::aim)
      .Add("distanceToAim", &InputController::distanceToAim);
}

namespace {
[[maybe_unused]] const bool registered = engine::RegisterComponent<InputController, SingletonBase>("InputController");
}

}  // namespace game
