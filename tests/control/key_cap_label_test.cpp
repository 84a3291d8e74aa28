/*
 * Compares the label of eleven keys with the expected text: named pad buttons give their cap, as 7
 * gives "Start", buttons 10 and 19 give "#" and their number, and keyboard and mouse keys keep
 * their own names.
 */
#include "control/key_cap_label.h"

#include <gtest/gtest.h>

namespace {

TEST(KeyCapLabelTest, PadButtonsShowTheirPadLettersAndKeysTheirOwnNames) {
  using engine::KeyCode;
  const struct {
    KeyCode key;
    const char* label;
  } cases[] = {
      {KeyCode::JoystickButton0, "A"},    {KeyCode::JoystickButton1, "B"},     {KeyCode::JoystickButton3, "Y"},
      {KeyCode::JoystickButton4, "LB"},   {KeyCode::JoystickButton7, "Start"}, {KeyCode::JoystickButton9, "RS"},
      {KeyCode::JoystickButton10, "#10"}, {KeyCode::JoystickButton19, "#19"},  {KeyCode::E, "E"},
      {KeyCode::Space, "Space"},          {KeyCode::Mouse1, "Mouse1"},
  };
  for (const auto& c : cases) EXPECT_EQ(game::KeyCapLabel(c.key), c.label) << static_cast<int>(c.key);
}

}  // namespace
