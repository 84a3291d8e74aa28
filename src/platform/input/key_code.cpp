/*
 * Translates between key codes and their text names, in both directions, from one compile-time
 * table. Code to name is a binary search, which depends on the table's order; name to code is a
 * linear scan that also accepts a second, smaller table of aliases. The bare list of codes is
 * derived from the main table during compilation, and static assertions on it reject a table that
 * is out of order or exceeds the key code limit. Nothing here changes at run time, so the lookups
 * share no mutable state.
 */
#include "platform/input/key_code.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "platform/scenes/load_context.h"

namespace engine {

namespace {

// One table row. The name views a string literal, so views handed out by KeyCodeName stay valid
// for the whole run.
struct KeyName {
  KeyCode code;
  std::string_view name;
};

// Ascending by code, so a label is found by binary search.
constexpr KeyName kNames[] = {
    {KeyCode::None, "None"},
    {KeyCode::Backspace, "Backspace"},
    {KeyCode::Tab, "Tab"},
    {KeyCode::Clear, "Clear"},
    {KeyCode::Return, "Return"},
    {KeyCode::Pause, "Pause"},
    {KeyCode::Escape, "Escape"},
    {KeyCode::Space, "Space"},
    {KeyCode::Exclaim, "Exclaim"},
    {KeyCode::DoubleQuote, "DoubleQuote"},
    {KeyCode::Hash, "Hash"},
    {KeyCode::Dollar, "Dollar"},
    {KeyCode::Percent, "Percent"},
    {KeyCode::Ampersand, "Ampersand"},
    {KeyCode::Quote, "Quote"},
    {KeyCode::LeftParen, "LeftParen"},
    {KeyCode::RightParen, "RightParen"},
    {KeyCode::Asterisk, "Asterisk"},
    {KeyCode::Plus, "Plus"},
    {KeyCode::Comma, "Comma"},
    {KeyCode::Minus, "Minus"},
    {KeyCode::Period, "Period"},
    {KeyCode::Slash, "Slash"},
    {KeyCode::Alpha0, "Alpha0"},
    {KeyCode::Alpha1, "Alpha1"},
    {KeyCode::Alpha2, "Alpha2"},
    {KeyCode::Alpha3, "Alpha3"},
    {KeyCode::Alpha4, "Alpha4"},
    {KeyCode::Alpha5, "Alpha5"},
    {KeyCode::Alpha6, "Alpha6"},
    {KeyCode::Alpha7, "Alpha7"},
    {KeyCode::Alpha8, "Alpha8"},
    {KeyCode::Alpha9, "Alpha9"},
    {KeyCode::Colon, "Colon"},
    {KeyCode::Semicolon, "Semicolon"},
    {KeyCode::Less, "Less"},
    {KeyCode::Equals, "Equals"},
    {KeyCode::Greater, "Greater"},
    {KeyCode::Question, "Question"},
    {KeyCode::At, "At"},
    {KeyCode::LeftBracket, "LeftBracket"},
    {KeyCode::Backslash, "Backslash"},
    {KeyCode::RightBracket, "RightBracket"},
    {KeyCode::Caret, "Caret"},
    {KeyCode::Underscore, "Underscore"},
    {KeyCode::BackQuote, "BackQuote"},
    {KeyCode::A, "A"},
    {KeyCode::B, "B"},
    {KeyCode::C, "C"},
    {KeyCode::D, "D"},
    {KeyCode::E, "E"},
    {KeyCode::F, "F"},
    {KeyCode::G, "G"},
    {KeyCode::H, "H"},
    {KeyCode::I, "I"},
    {KeyCode::J, "J"},
    {KeyCode::K, "K"},
    {KeyCode::L, "L"},
    {KeyCode::M, "M"},
    {KeyCode::N, "N"},
    {KeyCode::O, "O"},
    {KeyCode::P, "P"},
    {KeyCode::Q, "Q"},
    {KeyCode::R, "R"},
    {KeyCode::S, "S"},
    {KeyCode::T, "T"},
    {KeyCode::U, "U"},
    {KeyCode::V, "V"},
    {KeyCode::W, "W"},
    {KeyCode::X, "X"},
    {KeyCode::Y, "Y"},
    {KeyCode::Z, "Z"},
    {KeyCode::LeftCurlyBracket, "LeftCurlyBracket"},
    {KeyCode::Pipe, "Pipe"},
    {KeyCode::RightCurlyBracket, "RightCurlyBracket"},
    {KeyCode::Tilde, "Tilde"},
    {KeyCode::Delete, "Delete"},
    {KeyCode::Keypad0, "Keypad0"},
    {KeyCode::Keypad1, "Keypad1"},
    {KeyCode::Keypad2, "Keypad2"},
    {KeyCode::Keypad3, "Keypad3"},
    {KeyCode::Keypad4, "Keypad4"},
    {KeyCode::Keypad5, "Keypad5"},
    {KeyCode::Keypad6, "Keypad6"},
    {KeyCode::Keypad7, "Keypad7"},
    {KeyCode::Keypad8, "Keypad8"},
    {KeyCode::Keypad9, "Keypad9"},
    {KeyCode::KeypadPeriod, "KeypadPeriod"},
    {KeyCode::KeypadDivide, "KeypadDivide"},
    {KeyCode::KeypadMultiply, "KeypadMultiply"},
    {KeyCode::KeypadMinus, "KeypadMinus"},
    {KeyCode::KeypadPlus, "KeypadPlus"},
    {KeyCode::KeypadEnter, "KeypadEnter"},
    {KeyCode::KeypadEquals, "KeypadEquals"},
    {KeyCode::UpArrow, "UpArrow"},
    {KeyCode::DownArrow, "DownArrow"},
    {KeyCode::RightArrow, "RightArrow"},
    {KeyCode::LeftArrow, "LeftArrow"},
    {KeyCode::Insert, "Insert"},
    {KeyCode::Home, "Home"},
    {KeyCode::End, "End"},
    {KeyCode::PageUp, "PageUp"},
    {KeyCode::PageDown, "PageDown"},
    {KeyCode::F1, "F1"},
    {KeyCode::F2, "F2"},
    {KeyCode::F3, "F3"},
    {KeyCode::F4, "F4"},
    {KeyCode::F5, "F5"},
    {KeyCode::F6, "F6"},
    {KeyCode::F7, "F7"},
    {KeyCode::F8, "F8"},
    {KeyCode::F9, "F9"},
    {KeyCode::F10, "F10"},
    {KeyCode::F11, "F11"},
    {KeyCode::F12, "F12"},
    {KeyCode::F13, "F13"},
    {KeyCode::F14, "F14"},
    {KeyCode::F15, "F15"},
    {KeyCode::Numlock, "Numlock"},
    {KeyCode::CapsLock, "CapsLock"},
    {KeyCode::ScrollLock, "ScrollLock"},
    {KeyCode::RightShift, "RightShift"},
    {KeyCode::LeftShift, "LeftShift"},
    {KeyCode::RightControl, "RightControl"},
    {KeyCode::LeftControl, "LeftControl"},
    {KeyCode::RightAlt, "RightAlt"},
    {KeyCode::LeftAlt, "LeftAlt"},
    {KeyCode::RightCommand, "RightCommand"},
    {KeyCode::LeftCommand, "LeftCommand"},
    {KeyCode::LeftWindows, "LeftWindows"},
    {KeyCode::RightWindows, "RightWindows"},
    {KeyCode::AltGr, "AltGr"},
    {KeyCode::Help, "Help"},
    {KeyCode::Print, "Print"},
    {KeyCode::SysReq, "SysReq"},
    {KeyCode::Break, "Break"},
    {KeyCode::Menu, "Menu"},
    {KeyCode::Mouse0, "Mouse0"},
    {KeyCode::Mouse1, "Mouse1"},
    {KeyCode::Mouse2, "Mouse2"},
    {KeyCode::Mouse3, "Mouse3"},
    {KeyCode::Mouse4, "Mouse4"},
    {KeyCode::Mouse5, "Mouse5"},
    {KeyCode::Mouse6, "Mouse6"},
    {KeyCode::JoystickButton0, "JoystickButton0"},
    {KeyCode::JoystickButton1, "JoystickButton1"},
    {KeyCode::JoystickButton2, "JoystickButton2"},
    {KeyCode::JoystickButton3, "JoystickButton3"},
    {KeyCode::JoystickButton4, "JoystickButton4"},
    {KeyCode::JoystickButton5, "JoystickButton5"},
    {KeyCode::JoystickButton6, "JoystickButton6"},
    {KeyCode::JoystickButton7, "JoystickButton7"},
    {KeyCode::JoystickButton8, "JoystickButton8"},
    {KeyCode::JoystickButton9, "JoystickButton9"},
    {KeyCode::JoystickButton10, "JoystickButton10"},
    {KeyCode::JoystickButton11, "JoystickButton11"},
    {KeyCode::JoystickButton12, "JoystickButton12"},
    {KeyCode::JoystickButton13, "JoystickButton13"},
    {KeyCode::JoystickButton14, "JoystickButton14"},
    {KeyCode::JoystickButton15, "JoystickButton15"},
    {KeyCode::JoystickButton16, "JoystickButton16"},
    {KeyCode::JoystickButton17, "JoystickButton17"},
    {KeyCode::JoystickButton18, "JoystickButton18"},
    {KeyCode::JoystickButton19, "JoystickButton19"},
};

// Extra spellings accepted on input only. KeyCodeName and AllKeyCodes never consult this table, so
// an alias is not produced as a label, and its rows need not follow the ordering rule of kNames.
constexpr KeyName kAliases[] = {{KeyCode::LeftApple, "LeftApple"}, {KeyCode::RightApple, "RightApple"}};

// Copies the code column out of kNames at compile time. The array takes its length from the table,
// so a row added there appears here without another edit.
constexpr auto kCodes = [] {
  std::array<KeyCode, std::size(kNames)> codes{};
  for (std::size_t i = 0; i < codes.size(); ++i) codes[i] = kNames[i].code;
  return codes;
}();

// A row inserted out of order would make the binary search miss keys that are present, so it stops
// the build instead. Equal neighbours pass this check; the search would then return the first of
// them.
static_assert(std::is_sorted(std::begin(kCodes), std::end(kCodes)));
// With the codes ascending, the last one is the largest, so this single comparison bounds them
// all. A code equal to kKeyCodeLimit already fails.
static_assert(static_cast<std::size_t>(kCodes.back()) < kKeyCodeLimit);

}  // namespace

// The search yields the first row whose code is not less than the one asked for. For a code that
// has no row, that is the next higher row or the end, hence the equality test, with the end test
// before it to avoid reading past the table. An unknown code gives an empty view whose data() is
// null, so check empty() before passing it on as a C string.
std::string_view KeyCodeName(KeyCode code) {
  auto it = std::lower_bound(std::begin(kNames), std::end(kNames), code,
                             [](const KeyName& entry, KeyCode c) { return entry.code < c; });
  return it != std::end(kNames) && it->code == code ? it->name : std::string_view{};
}

// Matching is exact and case-sensitive: "Space" gives KeyCode::Space, while "space" and an empty
// string give nullopt. "None" is a valid name and gives KeyCode::None, so callers must test the
// optional rather than the code to detect failure.
std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
  // The two arrays differ in length and therefore in type; viewing both as spans lets one loop
  // walk them. "LeftApple" passes through all of kNames unmatched and is then found in the
  // aliases.
  for (std::span<const KeyName> table : {std::span<const KeyName>(kNames), std::span<const KeyName>(kAliases)})
    for (const KeyName& entry : table)
      if (entry.name == name) return entry.code;
  return std::nullopt;
}

// For loading data, where an unknown name is an error and not a result. No return follows Fail, so
// this overload relies on Fail never coming back, for instance by throwing.
KeyCode KeyCodeFromName(std::string_view name, const LoadContext& context) {
  if (auto code = KeyCodeFromName(name)) return *code;
  context.Fail(
      fmt::format("expected a key name such as \"Space\", \"A\", \"LeftArrow\" or \"Mouse0\", got \"{}\"", name));
}

// The view refers to a constant with static storage, so callers may keep it. Codes come in
// ascending order and include KeyCode::None, which a caller looping over real keys has to skip.
std::span<const KeyCode> AllKeyCodes() { return kCodes; }

}  // namespace engine
