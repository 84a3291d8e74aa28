#pragma once

#include "characters/input_base_class.h"
#include "core/input_type.h"
#include "core/singleton.h"
#include "platform/input/key_code.h"
#include "platform/objects/object.h"
#include "platform/resources/fields_fwd.h"

namespace game {

class Aim;
class Character;

// The one way a human steers the player's character: it keeps exactly one of
// the three providers active, hands it to the character, moves the reticle to
// its aim point (widened by the weapon's scatter) and switches device when the
// player touches the screen or presses a selection key. The type in use is kept in the profile, so the next
// start begins with the device used last.
//   {"type": "InputController", "KeyBoardAndMouseInput": "#keyboard", "aim": "#reticle"}
class InputController : public Singleton<InputController> {
 public:
  engine::Ref<InputBaseClass> KeyBoardAndMouseInput;
  engine::Ref<InputBaseClass> GamePadInput;
  engine::Ref<InputBaseClass> TouchScreenInput;
  // Key codes as the profile stores them.
  int KeySelectKeyBoard = static_cast<int>(engine::KeyCode::Space);
  int KeySelectGamePad = static_cast<int>(engine::KeyCode::JoystickButton0);

  game::Aim* Aim() const { return aim.Get(); }
  // How far in front of the character the gamepad and touch providers aim
  // when nothing is targeted.
  float DistanceToAim() const { return distanceToAim; }
  InputType GetInputType() const { return inputType_; }
  InputBaseClass* CurrentController() const { return currentController_.Get(); }
  Character* SelectedCharacter() const { return selectedCharacter_.Get(); }

  // Makes the provider of `type` the active one and stores the type. A type
  // whose provider is absent, or a number that is no type, selects the
  // keyboard and mouse, so some provider is always active.
  void SetController(InputType type);
  // The player's character, which gets the active provider now and at every switch.
  void SelectCharacter(Character* character);
  // While the pad is the device: its Start button toggles the pause as Escape
  // does, and unplugging it asks for the pause.
  bool PadPauseToggled() const;
  bool PadInUseLost() const;

  static void DescribeFields(engine::Fields<InputController>& f);

 protected:
  void AwakeSingleton() override;
  void OnUpdate() override;

 private:
  InputBaseClass* ProviderOf(InputType type) const;
  bool WentDown(int keyCode) const;
  // The reticle's bars widen with the selected weapon's scatter.
  void ShowScatter(game::Aim& reticle) const;

  engine::Ref<game::Aim> aim;
  float distanceToAim = 3.0f;
  InputType inputType_ = InputType::KeyboardAndMouse;
  engine::Ref<InputBaseClass> currentController_;
  engine::Ref<Character> selectedCharacter_;
};

}  // namespace game
