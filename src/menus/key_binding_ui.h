#pragma once

#include "core/input_type.h"
#include "platform/objects/component.h"
#include "platform/objects/object.h"
#include "platform/resources/fields_fwd.h"
#include "platform/time/routine.h"

namespace engine {
class Animator;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class CustomButton;

// One row of the key binding window: an action's name and its key. A click
// makes the row wait for the next key press and binds the first bindable key
// pressed; any other key ends the wait and keeps the binding.
//   {"type": "KeyBindingUI", "KeyText": "#action", "ValueText": "#key", "RowAnimation": "#row",
//    "Blocker": "#waiting"}
class KeyBindingUI : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> KeyText;
  engine::Ref<engine::Text> ValueText;
  // Its bool "Animation" is true while the row waits for a key.
  engine::Ref<engine::Animator> RowAnimation;
  engine::Ref<engine::GameObject> Blocker;

  game::InputType InputType() const { return inputType_; }
  game::ActionKey ActionKey() const { return actionKey_; }
  // True from the click until a key has gone down.
  bool IsWaiting() const { return waiting_; }

  void Init(game::InputType inputType, game::ActionKey actionKey);
  void UpdateValue();

  static void DescribeFields(engine::Fields<KeyBindingUI>& f);

 protected:
  // Hiding a waiting row ends its wait; the binding stays as it was.
  void OnDisable() override;

 private:
  void OnClickButton();
  engine::Routine WaitToPressKey();
  void SetWaiting(bool waiting);

  game::InputType inputType_ = game::InputType::KeyboardAndMouse;
  game::ActionKey actionKey_ = game::ActionKey::MoveToLeft;
  bool waiting_ = false;
};

}  // namespace game
