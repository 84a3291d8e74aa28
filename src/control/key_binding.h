#pragma once

#include <span>
#include <vector>

#include "core/input_type.h"
#include "core/ordered_map.h"
#include "menus/base_window.h"
#include "platform/input/key_code.h"
#include "platform/objects/object.h"

namespace engine {
class GameObject;
}

namespace game {

class KeyBindingUI;

// Action to bound key, in the order the key binding window lists the actions.
using KeyMap = OrderedMap<ActionKey, engine::KeyCode>;

// The player's bindings of the actions to keys, for keyboard and mouse and for
// the gamepad. The class-level side is the binding model the whole run shares
// (a new run starts with a fresh one):
// it reads the bindings from the profile and writes them back, rebinds, and
// answers the providers' key questions against the map of the device in use. An
// instance is the key binding window of the main menu: one row per action of the
// device in use, a click on a row waits for the new key, and apply and
// to-default store the bindings. The model only asks the window to refresh.
//   {"type": "KeyBinding", "MainMenu": "#menu", "ToDefaultButton": "#default", "ApplyButton": "#apply",
//    "KeyBindingKeyboardRef": "#keyboardRow", "KeyBindingGamePadRef": "#padRow",
//    "ObjectForKeyBoardKeys": "#keyboardRows", "ObjectForGamePadKeys": "#padRows"}
class KeyBinding : public BaseWindow {
 public:
  engine::Ref<engine::Button> ToDefaultButton;
  engine::Ref<engine::Button> ApplyButton;
  // Template rows placed in the scene; the window copies them beside themselves.
  engine::Ref<KeyBindingUI> KeyBindingKeyboardRef;
  engine::Ref<KeyBindingUI> KeyBindingGamePadRef;
  engine::Ref<engine::GameObject> ObjectForKeyBoardKeys;
  engine::Ref<engine::GameObject> ObjectForGamePadKeys;
  // The 5 gamepad rows, then the 7 keyboard rows.
  std::vector<engine::Ref<KeyBindingUI>> KeyBindingButtons;

  void Init() override;

  static void DescribeFields(engine::Fields<KeyBinding>& f);

  // The key the selected map binds to the action: held, went down this frame,
  // went up this frame. An unbound action (None) never reports, nor does any
  // action while no map is selected yet.
  static bool GetKey(ActionKey actionKey);
  static bool GetKeyDown(ActionKey actionKey);
  static bool GetKeyUp(ActionKey actionKey);

  // Rebinds in memory only. An action of the same device that already had
  // `newKey` becomes unbound; touch has no bindings, so nothing changes for it.
  static void SetInDictionary(InputType inputType, ActionKey key, engine::KeyCode newKey);
  // Stores the bindings of the stored input type's device, then reloads both
  // devices from the profile, which drops unsaved edits of the other one.
  static void SaveKeys();
  // Stores the defaults of both devices and reloads.
  static void ResetKeys();
  // Fills both maps from the profile; the first call also starts following the
  // profile's input type. The window's initialisation calls it, and so does a
  // level started from the command line, which skips the menus.
  static void LoadKeys();

  static const KeyMap& GamePadKeys();
  static const KeyMap& KeyboardKeys();
  // The map the key questions read; none until the first load has seen a
  // keyboard or gamepad input type.
  static const KeyMap* SelectedKeys();
  static bool IsInitialized();

  // The keys each device may be bound to; when several go down in one frame
  // the window takes the first in this order.
  static std::span<const engine::KeyCode> AvailableGamePadButtons();
  static std::span<const engine::KeyCode> AvailableKeyBoardsButtons();

 protected:
  // The window whose rows show the bindings; it registers itself when it
  // initialises.
  static void RegisterWindow(KeyBinding& window);

  // Shows the rows of the stored input type's device.
  void OnEnable() override;
  // Focuses the first row shown.
  void OnEnableNextFrame() override;

 private:
  static void AddInGamePadDictionary(ActionKey key, engine::KeyCode defaultKey);
  static void AddInKeyBoardDictionary(ActionKey key, engine::KeyCode defaultKey);
  static void OnSetInputType(InputType inputType);
  static void RefreshWindow();

  void InitButtons();
  void AddRows(const KeyMap& keys, KeyBindingUI* rowTemplate, InputType inputType);
  // Shows the current binding on every row.
  virtual void UpdateValueButtons();
};

}  // namespace game
