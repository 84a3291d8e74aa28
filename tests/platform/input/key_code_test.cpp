/*
 * Guards the mapping between key names and key numbers. Profiles store the numbers, so the table
 * below spells them out as literals, and renumbering a key in the enumeration makes a test fail
 * instead of silently changing a player's bindings. Further tests walk all key codes in both
 * directions, try the second names of some keys and make sure that unknown names and numbers are
 * refused.
 */
#include "platform/input/key_code.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

namespace {

using engine::KeyCode;

// One expected pair, checked both from number to name and from name to number.
struct NamedCode {
  const char* name;
  int number;
};

// The keys a player may bind, with the numbers stored in profiles.
constexpr NamedCode kBindableKeys[] = {
    {"Mouse0", 323},
    {"Mouse1", 324},
    {"Mouse2", 325},
    {"Mouse3", 326},
    {"Mouse4", 327},
    {"Mouse5", 328},
    {"Mouse6", 329},
    {"A", 97},
    {"B", 98},
    {"C", 99},
    {"D", 100},
    {"E", 101},
    {"F", 102},
    {"G", 103},
    {"H", 104},
    {"I", 105},
    {"J", 106},
    {"K", 107},
    {"L", 108},
    {"M", 109},
    {"N", 110},
    {"O", 111},
    {"P", 112},
    {"Q", 113},
    {"R", 114},
    {"S", 115},
    {"T", 116},
    {"U", 117},
    {"V", 118},
    {"W", 119},
    {"X", 120},
    {"Y", 121},
    {"Z", 122},
    {"Alpha0", 48},
    {"Alpha1", 49},
    {"Alpha2", 50},
    {"Alpha3", 51},
    {"Alpha4", 52},
    {"Alpha5", 53},
    {"Alpha6", 54},
    {"Alpha7", 55},
    {"Alpha8", 56},
    {"Alpha9", 57},
    {"Comma", 44},
    {"Period", 46},
    {"Question", 63},
    {"Quote", 39},
    {"LeftBracket", 91},
    {"RightBracket", 93},
    {"Backslash", 92},
    {"Semicolon", 59},
    {"Minus", 45},
    {"Equals", 61},
    {"Keypad0", 256},
    {"Keypad1", 257},
    {"Keypad2", 258},
    {"Keypad3", 259},
    {"Keypad4", 260},
    {"Keypad5", 261},
    {"Keypad6", 262},
    {"Keypad7", 263},
    {"Keypad8", 264},
    {"Keypad9", 265},
    {"KeypadDivide", 267},
    {"KeypadEquals", 272},
    {"KeypadMinus", 269},
    {"KeypadMultiply", 268},
    {"KeypadPeriod", 266},
    {"KeypadPlus", 270},
    {"LeftControl", 306},
    {"RightControl", 305},
    {"LeftCommand", 310},
    {"RightCommand", 309},
    {"LeftShift", 304},
    {"RightShift", 303},
    {"Tab", 9},
    {"Space", 32},
    {"LeftArrow", 276},
    {"UpArrow", 273},
    {"RightArrow", 275},
    {"DownArrow", 274},
    {"JoystickButton0", 330},
    {"JoystickButton1", 331},
    {"JoystickButton2", 332},
    {"JoystickButton3", 333},
    {"JoystickButton4", 334},
    {"JoystickButton5", 335},
    {"JoystickButton6", 336},
    {"JoystickButton7", 337},
    {"JoystickButton8", 338},
    {"JoystickButton9", 339},
    {"JoystickButton10", 340},
    {"JoystickButton11", 341},
    {"JoystickButton12", 342},
    {"JoystickButton13", 343},
    {"JoystickButton14", 344},
    {"JoystickButton15", 345},
    {"JoystickButton16", 346},
    {"JoystickButton17", 347},
    {"JoystickButton18", 348},
    {"JoystickButton19", 349},
    // Keys the game reads without letting them be bound.
    {"None", 0},
    {"Escape", 27},
    {"Return", 13},
    {"Backspace", 8},
    {"F11", 292},
};

TEST(KeyCodeTest, BindableKeysKeepTheirStoredNumbersAndNames) {
  // 81 keyboard and mouse keys, 20 joystick buttons and 5 keys that cannot be bound. The sum
  // catches a row lost from the table, which the loop could not notice.
  ASSERT_EQ(std::size(kBindableKeys), 81u + 20u + 5u);
  for (const NamedCode& key : kBindableKeys) {
    SCOPED_TRACE(key.name);
    const auto code = static_cast<KeyCode>(key.number);
    EXPECT_EQ(engine::KeyCodeName(code), key.name);
    // This stops the test on an unknown name, since the next line reads the value out of the
    // optional.
    ASSERT_TRUE(engine::KeyCodeFromName(key.name).has_value());
    EXPECT_EQ(static_cast<int>(*engine::KeyCodeFromName(key.name)), key.number);
  }
}

TEST(KeyCodeTest, EveryCodeHasOneNameThatLeadsBackToIt) {
  std::set<std::string> names;
  // Starting at -1 lets None, which is 0, pass as the first code.
  int previous = -1;
  for (KeyCode code : engine::AllKeyCodes()) {
    const std::string name(engine::KeyCodeName(code));
    SCOPED_TRACE(name);
    EXPECT_FALSE(name.empty());
    EXPECT_TRUE(names.insert(name).second) << "name used twice";
    EXPECT_EQ(engine::KeyCodeFromName(name), code);
    // Strictly rising numbers also rule out that a code is listed twice.
    EXPECT_GT(static_cast<int>(code), previous);
    // The limit is exclusive: it has to lie above the largest code.
    EXPECT_LT(static_cast<std::size_t>(code), engine::kKeyCodeLimit);
    previous = static_cast<int>(code);
  }
}

TEST(KeyCodeTest, TheCommandKeysAlsoAnswerToTheirOtherNames) {
  // The second names work for lookup, while 310 itself is still reported as LeftCommand, so a code
  // keeps a single name of its own.
  EXPECT_EQ(engine::KeyCodeFromName("LeftApple"), KeyCode::LeftCommand);
  EXPECT_EQ(engine::KeyCodeFromName("RightApple"), KeyCode::RightCommand);
  EXPECT_EQ(static_cast<int>(KeyCode::LeftApple), 310);
}

TEST(KeyCodeTest, NamesThatAreNoKeyAreRefused) {
  // Lookup is exact: case and a trailing space matter. Mouse7 and JoystickButton20 lie one past
  // the last of their kind, just as 350 below follows JoystickButton19 at 349; a number without a
  // key gives an empty name.
  for (const char* name : {"", "Spcae", "space", "a", "Mouse7", "JoystickButton20", "LeftArrow "})
    EXPECT_FALSE(engine::KeyCodeFromName(name).has_value()) << name;
  // A number a hand-edited profile might hold.
  for (int number : {1, 128, 314, 350, 511, 9999, -1}) EXPECT_EQ(engine::KeyCodeName(static_cast<KeyCode>(number)), "");
}

}  // namespace
