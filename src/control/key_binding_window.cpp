// The window side of KeyBinding: the rows of the main menu's key binding window.
#include "control/key_binding.h"
#include "core/extensions.h"
#include "core/player_profile.h"
#include "menus/key_binding_ui.h"
#include "platform/objects/game_object.h"
#include "platform/objects/instantiate.h"
#include "platform/resources/type_registry.h"
#include "platform/ui/controls.h"

namespace game {

// The order matters: rows are made one per map entry, so LoadKeys must fill the maps before
// InitButtons reads them. The buttons call class-level functions, which reach the window only
// through its registration.
void KeyBinding::Init() {
  BaseWindow::Init();
  LoadKeys();
  RegisterWindow(*this);
  InitButtons();
  if (engine::Button* apply = ApplyButton.Get()) apply->onClick.Subscribe(&KeyBinding::SaveKeys);
  if (engine::Button* toDefault = ToDefaultButton.Get()) toDefault->onClick.Subscribe(&KeyBinding::ResetKeys);
}

// Rows for both devices are built once here, so a change of device only needs OnEnable to toggle
// their containers.
void KeyBinding::InitButtons() {
  AddRows(GamePadKeys(), KeyBindingGamePadRef.Get(), InputType::GamePad);
  AddRows(KeyboardKeys(), KeyBindingKeyboardRef.Get(), InputType::KeyboardAndMouse);
}

// Copies of the template row stand beside it, one per action of the map, and
// the template itself is hidden.
void KeyBinding::AddRows(const KeyMap& keys, KeyBindingUI* rowTemplate, InputType inputType) {
  if (!rowTemplate) {
    // One missing template costs only its own device's rows; the other call still adds the rest.
    engine::Log::Error("KeyBinding has no template row for " + std::string(engine::EnumName(inputType)), this);
    return;
  }
  for (const auto& entry : keys) {
    KeyBindingUI& row = engine::Instantiate(*rowTemplate, rowTemplate->GetTransform().Parent());
    row.Init(inputType, entry.first);
    KeyBindingButtons.emplace_back(&row);
  }
  rowTemplate->GetGameObject().SetActive(false);
}

// With touch as the stored type, both containers end up inactive.
void KeyBinding::OnEnable() {
  const InputType inputType = PlayerProfile::GetInputType();
  if (engine::GameObject* gamePad = ObjectForGamePadKeys.Get()) gamePad->SetActive(inputType == InputType::GamePad);
  if (engine::GameObject* keyboard = ObjectForKeyBoardKeys.Get())
    keyboard->SetActive(inputType == InputType::KeyboardAndMouse);
  BaseWindow::OnEnable();
}

void KeyBinding::OnEnableNextFrame() {
  for (const engine::Ref<KeyBindingUI>& row : KeyBindingButtons) {
    // The list starts with the gamepad rows, so on the keyboard, with the five pad rows inactive,
    // the sixth entry gets the focus. Destroyed rows are passed over too, and if no active row is
    // left, nothing is selected.
    if (!row || !row->GetGameObject().ActiveInHierarchy()) continue;
    Extensions::SetSelectedObject(row.Get());
    return;
  }
}

// Hidden rows are refreshed as well, since a save or reset reloads the bindings of both devices at
// once.
void KeyBinding::UpdateValueButtons() {
  for (const engine::Ref<KeyBindingUI>& row : KeyBindingButtons)
    if (KeyBindingUI* live = row.Get()) live->UpdateValue();
}

void KeyBinding::DescribeFields(engine::Fields<KeyBinding>& f) {
  f.Add("ToDefaultButton", &KeyBinding::ToDefaultButton)
      .Add("ApplyButton", &KeyBinding::ApplyButton)
      .Add("KeyBindingKeyboardRef", &KeyBinding::KeyBindingKeyboardRef)
      .Add("KeyBindingGamePadRef", &KeyBinding::KeyBindingGamePadRef)
      .Add("ObjectForKeyBoardKeys", &KeyBinding::ObjectForKeyBoardKeys)
      .Add("ObjectForGamePadKeys", &KeyBinding::ObjectForGamePadKeys);
}

namespace {
[[maybe_unused]] const bool registered = engine::RegisterComponent<KeyBinding, BaseWindow>("KeyBinding");
}

}  // namespace game
