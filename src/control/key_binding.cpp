/*
 * Holds the bindings of both devices in one model per run and answers key questions from the map
 * of the device in use. Loading walks the default tables, asks the profile for each action's key
 * and fills the maps; the first load also subscribes to the profile's input type, which picks the
 * selected map. Rebinding changes a map in memory, while saving and resetting write to the profile
 * and end with a reload and a window refresh. Until the first load no map is selected, so every
 * action counts as unbound.
 */
#include "control/key_binding.h"

#include <array>
#include <initializer_list>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "core/c.h"
#include "core/extensions.h"
#include "core/player_profile.h"
#include "platform/event.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/resources/fields.h"
#include "platform/runtime.h"

namespace game {

namespace {

using engine::KeyCode;

// An entry does more than name a default: the tables also decide which actions are loaded, saved
// and reset, so an action missing from a device's table is not stored for that device.
struct DefaultKey {
  ActionKey action;
  KeyCode key;
};

// In map order, which is the order of the window's rows and of the conflict
// search. The gamepad has no movement keys: the stick moves.
constexpr std::array<DefaultKey, 5> kGamePadDefaults{{
    {ActionKey::Shot, KeyCode::JoystickButton5},
    {ActionKey::Jump, KeyCode::JoystickButton0},
    {ActionKey::Reload, KeyCode::JoystickButton2},
    {ActionKey::NextGun, KeyCode::JoystickButton3},
    {ActionKey::Interaction, KeyCode::JoystickButton1},
}};
constexpr std::array<DefaultKey, 7> kKeyboardDefaults{{
    {ActionKey::MoveToLeft, KeyCode::A},
    {ActionKey::MoveToRight, KeyCode::D},
    {ActionKey::Shot, KeyCode::Mouse0},
    {ActionKey::Jump, KeyCode::Space},
    {ActionKey::Reload, KeyCode::R},
    {ActionKey::NextGun, KeyCode::Tab},
    {ActionKey::Interaction, KeyCode::E},
}};

constexpr auto kGamePadButtons = [] {
  std::array<KeyCode, engine::kJoystickButtonCount> keys{};
  for (int i = 0; i < engine::kJoystickButtonCount; ++i)
    keys[static_cast<std::size_t>(i)] = engine::JoystickButtonKey(i);
  return keys;
}();

constexpr auto kKeyboardButtons = [] {
  // The calls below add 7 mouse buttons, 26 letters, 10 digits, 10 punctuation keys, 10 keypad
  // digits, 6 other keypad keys, 6 modifiers, Tab and Space, and 4 arrows: 7 + 26 + 10 + 10 + 10 +
  // 6 + 6 + 2 + 4 = 81. Adding a key means raising this size too.
  std::array<KeyCode, 81> keys{};
  std::size_t count = 0;
  auto range = [&](KeyCode first, KeyCode last) {
    // Both ends are included, and the codes between them must be contiguous.
    for (int code = static_cast<int>(first); code <= static_cast<int>(last); ++code) keys[count++] = KeyCode(code);
  };
  auto list = [&](std::initializer_list<KeyCode> codes) {
    for (KeyCode code : codes) keys[count++] = code;
  };
  range(KeyCode::Mouse0, KeyCode::Mouse6);
  range(KeyCode::A, KeyCode::Z);
  range(KeyCode::Alpha0, KeyCode::Alpha9);
  list({KeyCode::Comma, KeyCode::Period, KeyCode::Question, KeyCode::Quote, KeyCode::LeftBracket, KeyCode::RightBracket,
        KeyCode::Backslash, KeyCode::Semicolon, KeyCode::Minus, KeyCode::Equals});
  range(KeyCode::Keypad0, KeyCode::Keypad9);
  list({KeyCode::KeypadDivide, KeyCode::KeypadEquals, KeyCode::KeypadMinus, KeyCode::KeypadMultiply,
        KeyCode::KeypadPeriod, KeyCode::KeypadPlus});
  list({KeyCode::LeftControl, KeyCode::RightControl, KeyCode::LeftCommand, KeyCode::RightCommand, KeyCode::LeftShift,
        KeyCode::RightShift});
  list({KeyCode::Tab, KeyCode::Space});
  list({KeyCode::LeftArrow, KeyCode::UpArrow, KeyCode::RightArrow, KeyCode::DownArrow});
  // Evaluated at compile time, so a list that does not fill the array fails the build.
  if (count != keys.size()) throw std::logic_error("keyboard button list does not fill its array");
  return keys;
}();

// Class-level, for the whole run: the maps are cleared and refilled, never
// replaced, so a selected map stays valid across loads.
struct Model {
  KeyMap gamePadKeys;
  KeyMap keyboardKeys;
  // Points into this same object, so a copy of the model would go on reading the original's maps.
  const KeyMap* selectedKeys = nullptr;
  bool isInitialized = false;
  engine::Ref<KeyBinding> window;
};

Model& TheModel() { return engine::Runtime::Current().RunLocal<Model>(); }

// Touch, and a number that is no input type, have no map.
KeyMap* MapOf(InputType inputType) {
  switch (inputType) {
    case InputType::KeyboardAndMouse:
      return &TheModel().keyboardKeys;
    case InputType::GamePad:
      return &TheModel().gamePadKeys;
    case InputType::TouchScreen:
      break;
  }
  return nullptr;
}

// The input service reports nothing for None, so an unbound action stays quiet.
KeyCode SelectedKey(ActionKey actionKey) {
  const KeyMap* selected = TheModel().selectedKeys;
  return selected ? Extensions::TryGetOrDefault(*selected, actionKey) : KeyCode::None;
}

engine::Input& CurrentInput() { return engine::Runtime::Current().GetInput(); }

bool IsKeyCode(KeyCode code) { return !engine::KeyCodeName(code).empty(); }

// A hand-edited profile may hold any number; the default plays until the
// player saves, and the stored value is left alone.
KeyCode StoredOrDefault(const char* prefix, ActionKey actionKey, int stored, KeyCode defaultKey) {
  if (IsKeyCode(KeyCode(stored))) return KeyCode(stored);
  engine::Log::Error(fmt::format("{}{} holds {}, which is no key code; using {}", prefix, engine::EnumName(actionKey),
                                 stored, engine::KeyCodeName(defaultKey)));
  return defaultKey;
}

// Walks the device's table rather than the map, so each of its actions is written, with an unbound
// one stored as the code of None.
template <std::size_t N>
void WriteBindings(const std::array<DefaultKey, N>& actions, const KeyMap& map, void (*write)(ActionKey, int)) {
  for (const DefaultKey& entry : actions)
    write(entry.action, static_cast<int>(Extensions::TryGetOrDefault(map, entry.action)));
}

template <std::size_t N>
void WriteDefaults(const std::array<DefaultKey, N>& defaults, void (*write)(ActionKey, int)) {
  for (const DefaultKey& entry : defaults) write(entry.action, static_cast<int>(entry.key));
}

}  // namespace

// The binding is looked up on each call, so a rebind counts from the next question on, even before
// it is saved.
bool KeyBinding::GetKey(ActionKey actionKey) { return CurrentInput().GetKey(SelectedKey(actionKey)); }
bool KeyBinding::GetKeyDown(ActionKey actionKey) { return CurrentInput().GetKeyDown(SelectedKey(actionKey)); }
bool KeyBinding::GetKeyUp(ActionKey actionKey) { return CurrentInput().GetKeyUp(SelectedKey(actionKey)); }

void KeyBinding::SetInDictionary(InputType inputType, ActionKey key, KeyCode newKey) {
  if (!IsKeyCode(newKey)) {
    engine::Log::Error(
        fmt::format("No key has the code {}; {} keeps its binding", static_cast<int>(newKey), engine::EnumName(key)));
    return;
  }
  if (KeyMap* map = MapOf(inputType)) {
    // Two actions of a device never share a key: the one found first gives it up.
    std::pair<ActionKey, KeyCode> holder;
    // The old holder is cleared before the new key is written; the other way round, the search
    // could find the action just bound and unbind it. With Jump on Space and Reload on R, moving
    // Reload to Space leaves Jump on None and R free.
    if (Extensions::TryGetKeyValuePair(*map, newKey, holder))
      Extensions::TrySetOrCreate(*map, holder.first, KeyCode::None);
    Extensions::TrySetOrCreate(*map, key, newKey);
  }
  RefreshWindow();
}

// On touch nothing is written, yet the reload still runs and discards unsaved edits of both
// devices.
void KeyBinding::SaveKeys() {
  switch (PlayerProfile::GetInputType()) {
    case InputType::GamePad:
      WriteBindings(kGamePadDefaults, TheModel().gamePadKeys, &PlayerProfile::SetGamePad);
      break;
    case InputType::KeyboardAndMouse:
      WriteBindings(kKeyboardDefaults, TheModel().keyboardKeys, &PlayerProfile::SetKeyBoard);
      break;
    case InputType::TouchScreen:
      break;
  }
  LoadKeys();
  RefreshWindow();
}

void KeyBinding::ResetKeys() {
  WriteDefaults(kGamePadDefaults, &PlayerProfile::SetGamePad);
  WriteDefaults(kKeyboardDefaults, &PlayerProfile::SetKeyBoard);
  LoadKeys();
  RefreshWindow();
}

void KeyBinding::LoadKeys() {
  Model& model = TheModel();
  model.gamePadKeys.clear();
  model.keyboardKeys.clear();
  for (const DefaultKey& entry : kGamePadDefaults) AddInGamePadDictionary(entry.action, entry.key);
  for (const DefaultKey& entry : kKeyboardDefaults) AddInKeyBoardDictionary(entry.action, entry.key);
  if (model.isInitialized) return;
  // Once per run, never removed: the model follows the input type from now on.
  PlayerProfile::OnSetInputType().Subscribe(&KeyBinding::OnSetInputType);
  // The subscription covers later changes, so the current type is applied by hand once. If that is
  // touch, no map is selected until the input type becomes keyboard or gamepad.
  OnSetInputType(PlayerProfile::GetInputType());
  model.isInitialized = true;
}

// The default is used twice: the profile call gets it as the fallback, and StoredOrDefault takes
// it when the stored number is no key code.
void KeyBinding::AddInGamePadDictionary(ActionKey key, KeyCode defaultKey) {
  const int stored = PlayerProfile::GetGamePad(key, static_cast<int>(defaultKey));
  TheModel().gamePadKeys.emplace(key, StoredOrDefault(C::GamePadKey, key, stored, defaultKey));
}

void KeyBinding::AddInKeyBoardDictionary(ActionKey key, KeyCode defaultKey) {
  const int stored = PlayerProfile::GetKeyBoard(key, static_cast<int>(defaultKey));
  TheModel().keyboardKeys.emplace(key, StoredOrDefault(C::KeyBoardKey, key, stored, defaultKey));
}

// Touch has no keys: the map selected before stays selected.
void KeyBinding::OnSetInputType(InputType inputType) {
  if (const KeyMap* map = MapOf(inputType)) TheModel().selectedKeys = map;
}

// Without a live window this does nothing, so the model also works in a scene that merely calls
// LoadKeys.
void KeyBinding::RefreshWindow() {
  if (KeyBinding* window = TheModel().window.Get()) window->UpdateValueButtons();
}

// Gives the live map, not a copy: later rebinds show through the reference, and LoadKeys clears
// and refills it, so no iterator may be kept across a load.
const KeyMap& KeyBinding::GamePadKeys() { return TheModel().gamePadKeys; }
const KeyMap& KeyBinding::KeyboardKeys() { return TheModel().keyboardKeys; }
const KeyMap* KeyBinding::SelectedKeys() { return TheModel().selectedKeys; }
bool KeyBinding::IsInitialized() { return TheModel().isInitialized; }

std::span<const KeyCode> KeyBinding::AvailableGamePadButtons() { return kGamePadButtons; }
std::span<const KeyCode> KeyBinding::AvailableKeyBoardsButtons() { return kKeyboardButtons; }

// A later registration replaces the earlier one, and only the last window is refreshed.
void KeyBinding::RegisterWindow(KeyBinding& window) { TheModel().window = &window; }

}  // namespace game
