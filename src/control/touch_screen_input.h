#pragma once

#include <glm/glm.hpp>

#include "control/auto_aim_input.h"
#include "platform/objects/object.h"

namespace engine {
class GameObject;
}

namespace game {

class CustomButton;

// Steering with the on-screen buttons: move left and right, fire, jump,
// reload, interact and next weapon. There is no manual aim: the provider aims
// at the auto-aim target, or straight ahead where the character moves or
// faces. The buttons are shown only while this provider is selected, and must
// not contain the provider itself (hiding them would stop its routine).
//   {"type": "TouchScreenInput", "ButtonsHolder": "#touchButtons", "MoveToLeftButton": "#left", ...}
class TouchScreenInput : public AutoAimInput {
 public:
  engine::Ref<engine::GameObject> ButtonsHolder;
  engine::Ref<CustomButton> MoveToLeftButton;
  engine::Ref<CustomButton> MoveToRightButton;
  engine::Ref<CustomButton> FireButton;
  engine::Ref<CustomButton> JumpButton;
  engine::Ref<CustomButton> ReloadButton;
  engine::Ref<CustomButton> InteractionButton;
  engine::Ref<CustomButton> NextGunButton;

  // Left wins when both move buttons are held.
  glm::vec2 MoveAxis() const override;
  bool Shot() const override;
  bool ShotPressed() const override;
  bool Jump() const override;
  bool Reload() const override;
  bool Interaction() const override;
  bool NextGun() const override;

  void SelectInput(InputController* controller) override;
  void DeselectInput() override;
  // Stands still while the game is paused and until a level has spawned the
  // player's character.
  void UpdateInput() override;

  static void DescribeFields(engine::Fields<TouchScreenInput>& f);

 protected:
  // A squared distance of 400: props up to 20 units away, characters up to about 24.
  float StartingBest() const override { return 400.0f; }

 private:
  void ShowButtons(bool shown);
};

}  // namespace game
