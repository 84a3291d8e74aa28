/*
 * Shows one action's key and lets the player replace it. Init sets the device and action that
 * every later lookup uses, then subscribes to the click. A click starts WaitToPressKey, which
 * stores the new key in KeyBinding and redraws the row from there. SetWaiting brackets the wait,
 * and OnDisable closes it early if the row is hidden.
 */
#include "menus/key_binding_ui.h"

#include <span>
#include <string>

#include "control/key_binding.h"
#include "core/c.h"
#include "core/extensions.h"
#include "menus/custom_button.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/objects/game_object.h"
#include "platform/resources/type_registry.h"
#include "platform/runtime.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"

namespace game {
namespace {

// The model's map of a device; touch has none.
const KeyMap* DictionaryKey(InputType inputType) {
  switch (inputType) {
    case InputType::GamePad:
      return &KeyBinding::GamePadKeys();
    case InputType::KeyboardAndMouse:
      return &KeyBinding::KeyboardKeys();
    case InputType::TouchScreen:
      break;
  }
  return nullptr;
}

// Touch yields an empty list, so a wait on that device ends without binding anything.
std::span<const engine::KeyCode> AvailableKeys(InputType inputType) {
  switch (inputType) {
    case InputType::GamePad:
      return KeyBinding::AvailableGamePadButtons();
    case InputType::KeyboardAndMouse:
      return KeyBinding::AvailableKeyBoardsButtons();
    case InputType::TouchScreen:
      break;
  }
  return {};
}

}  // namespace

// Meant to be called once per row, as each call adds another click handler. The device and action
// are stored before UpdateValue, which reads them.
void KeyBindingUI::Init(game::InputType inputType, game::ActionKey actionKey) {
  if (Blocker) Blocker->SetActive(false);
  inputType_ = inputType;
  actionKey_ = actionKey;
  if (KeyText) KeyText->text = std::string(engine::EnumName(actionKey));
  UpdateValue();
  if (CustomButton* button = GetGameObject().GetComponent<CustomButton>()) {
    button->onClick.Subscribe([row = engine::Ref<KeyBindingUI>(this)] {
      if (KeyBindingUI* live = row.Get()) live->OnClickButton();
    });
  } else {
    engine::Log::Error("KeyBindingUI has no CustomButton on its object; the row cannot be rebound", this);
  }
}

// An action without an entry, or a device without a map, shows the name of KeyCode::None.
void KeyBindingUI::UpdateValue() {
  const KeyMap* keys = DictionaryKey(inputType_);
  const engine::KeyCode key = keys ? Extensions::TryGetOrDefault(*keys, actionKey_) : engine::KeyCode::None;
  if (ValueText) ValueText->text = std::string(engine::KeyCodeName(key));
}

// The guard keeps a second click from starting a second wait beside the first.
void KeyBindingUI::OnClickButton() {
  if (waiting_) return;
  SetWaiting(true);
  if (ValueText) ValueText->text.clear();
  StartRoutine(WaitToPressKey());
  // The key the player is about to press must not also move the menu.
  if (engine::EventSystem* events = engine::EventSystem::Current()) events->SetSelectedGameObject(nullptr);
}

engine::Routine KeyBindingUI::WaitToPressKey() {
  // The press that chose the row is not the new key.
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  const engine::Input& input = engine::Runtime::Current().GetInput();
  while (!input.AnyKeyDown()) co_await engine::NextFrame{};
  // The order of the list decides, not the order of pressing: if two bindable keys go down in the
  // same frame, the one listed earlier is bound.
  for (engine::KeyCode key : AvailableKeys(inputType_)) {
    if (!input.GetKeyDown(key)) continue;
    KeyBinding::SetInDictionary(inputType_, actionKey_, key);
    break;
  }
  // Read back from the map, so the text blanked by the click returns even when no key was bound.
  UpdateValue();
  SetWaiting(false);
  // The click took the focus away from the menu; giving it back to this row lets keyboard and
  // gamepad navigation go on from here.
  Extensions::SetSelectedObject(this);
}

// The flag, the blocker and the animation change together here, so they can't disagree about
// whether the row is waiting.
void KeyBindingUI::SetWaiting(bool waiting) {
  waiting_ = waiting;
  if (Blocker) Blocker->SetActive(waiting);
  if (RowAnimation) RowAnimation->SetBool(C::Animation, waiting);
}

void KeyBindingUI::OnDisable() {
  if (!waiting_) return;
  // The routine has to stop before the state is reset, or a later key press could still change the
  // binding.
  StopAllRoutines();
  UpdateValue();
  SetWaiting(false);
}

void KeyBindingUI::DescribeFields(engine::Fields<KeyBindingUI>& f) {
  f.Add("KeyText", &KeyBindingUI::KeyText)
      .Add("ValueText", &KeyBindingUI::ValueText)
      .Add("RowAnimation", &KeyBindingUI::RowAnimation)
      .Add("Blocker", &KeyBindingUI::Blocker);
}

namespace {
[[maybe_unused]] const bool registered = engine::RegisterComponent<KeyBindingUI>("KeyBindingUI");
}

}  // namespace game
