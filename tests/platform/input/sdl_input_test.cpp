// The SDL translator fed with hand-made events: no window, no SDL_Init, no pad.
#include "platform/sdl/sdl_input.h"

#include <gtest/gtest.h>

#include "platform/input/input_test_support.h"

namespace {

using engine::KeyCode;

// Each helper fills a zeroed SDL_Event and hands it through Send to sdl_.Handle, which writes the
// outcome into input_. The tests read that state only after input_.NewFrame(), so each one sends
// its events, starts a frame and then asks. Events sent between two NewFrame calls count as one
// frame, which some tests use on purpose. GoogleTest builds a new fixture for every test, so no
// held key, finger or pad carries over.
class SdlInputTest : public ::testing::Test {
 protected:
  // Positions depend on the size: mouse y is flipped against the height and fingers are scaled by
  // both sides. It is set before any event, and the expected 1919 and 1079 below are its last
  // column and row.
  SdlInputTest() { sdl_.SetScreenSize(1920, 1080); }

  void Send(SDL_Event event) { sdl_.Handle(event, input_); }
  // A test that leaves the scancode out is recognised by sym alone. A repeat other than 0 marks
  // the key-downs sent while a key is held.
  void Key(Uint32 type, SDL_Keycode sym, SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = scancode;
    e.key.repeat = repeat;
    Send(e);
  }
  // A which of 0 stands for a real mouse, SDL_TOUCH_MOUSEID for events SDL makes from touches. The
  // position is fixed because no button test looks at it.
  void MouseButton(Uint32 type, Uint8 button, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = 10;
    e.button.y = 20;
    Send(e);
  }
  void Motion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
    Send(e);
  }
  // The pad is named by its joystick instance id, which button, axis and removal events share, not
  // by a device index.
  void PadButton(Uint32 type, SDL_JoystickID pad, Uint8 button) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.which = pad;
    e.cbutton.button = button;
    Send(e);
  }
  // The value is SDL's raw range, -32768 to 32767, where negative y means up.
  void PadAxis(SDL_JoystickID pad, Uint8 axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = pad;
    e.caxis.axis = axis;
    e.caxis.value = value;
    Send(e);
  }
  // The pad goes away; the next frame sees it.
  void Unplug(SDL_JoystickID pad) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERDEVICEREMOVED;
    e.cdevice.which = pad;
    Send(e);
    input_.NewFrame();
  }
  // x and y are fractions of the window from 0 to 1 with y growing downwards, not pixels. The
  // default device only has to differ from SDL_MOUSE_TOUCHID.
  void Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    Send(e);
  }

  engine::SdlInput sdl_;
  engine::Input input_{test::GameAxes()};
};

TEST_F(SdlInputTest, KeyboardKeysMapToTheirCodes) {
  struct Case {
    SDL_Keycode sym;
    SDL_Scancode scancode;
    KeyCode expected;
  };
  // In most rows sym and scancode name the same key. In the last two the sym is a letter of
  // another layout, so only the scancode, the key's physical place, can give the expected code.
  const Case cases[] = {
      {SDLK_d, SDL_SCANCODE_D, KeyCode::D},
      {SDLK_SPACE, SDL_SCANCODE_SPACE, KeyCode::Space},
      {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, KeyCode::Escape},
      {SDLK_RETURN, SDL_SCANCODE_RETURN, KeyCode::Return},
      {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, KeyCode::Backspace},
      {SDLK_TAB, SDL_SCANCODE_TAB, KeyCode::Tab},
      {SDLK_0, SDL_SCANCODE_0, KeyCode::Alpha0},
      {SDLK_LEFTBRACKET, SDL_SCANCODE_LEFTBRACKET, KeyCode::LeftBracket},
      {SDLK_LEFT, SDL_SCANCODE_LEFT, KeyCode::LeftArrow},
      {SDLK_UP, SDL_SCANCODE_UP, KeyCode::UpArrow},
      {SDLK_KP_0, SDL_SCANCODE_KP_0, KeyCode::Keypad0},
      {SDLK_KP_9, SDL_SCANCODE_KP_9, KeyCode::Keypad9},
      {SDLK_KP_DIVIDE, SDL_SCANCODE_KP_DIVIDE, KeyCode::KeypadDivide},
      {SDLK_F11, SDL_SCANCODE_F11, KeyCode::F11},
      {SDLK_F15, SDL_SCANCODE_F15, KeyCode::F15},
      {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, KeyCode::LeftShift},
      {SDLK_RCTRL, SDL_SCANCODE_RCTRL, KeyCode::RightControl},
      {SDLK_LGUI, SDL_SCANCODE_LGUI, KeyCode::LeftCommand},
      {SDLK_RGUI, SDL_SCANCODE_RGUI, KeyCode::RightCommand},
      {0xE9, SDL_SCANCODE_2, KeyCode::Alpha2},             // a layout whose 2 key types é
      {0xF6, SDL_SCANCODE_SEMICOLON, KeyCode::Semicolon},  // ö where a US keyboard has ;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::KeyCodeName(c.expected));
    Key(SDL_KEYDOWN, c.sym, c.scancode);
    input_.NewFrame();
    EXPECT_TRUE(input_.GetKeyDown(c.expected));
    // Releasing inside the loop keeps one case's key from being held during the next.
    Key(SDL_KEYUP, c.sym, c.scancode);
    input_.NewFrame();
    EXPECT_TRUE(input_.GetKeyUp(c.expected));
  }
}

TEST_F(SdlInputTest, KeyRepeatIsNoNewPress) {
  Key(SDL_KEYDOWN, SDLK_r);
  input_.NewFrame();
  // SDL reports a repeat as another key-down. Taken for a press, it would make GetKeyDown true
  // again in this second frame.
  Key(SDL_KEYDOWN, SDLK_r, SDL_SCANCODE_UNKNOWN, 1);
  input_.NewFrame();
  EXPECT_TRUE(input_.GetKey(KeyCode::R));
  EXPECT_FALSE(input_.GetKeyDown(KeyCode::R));
}

TEST_F(SdlInputTest, MouseButtonsCountLeftRightMiddleThenTheSideButtons) {
  // SDL numbers the middle button 2 and the right one 3, while the key codes put right before
  // middle, so subtracting one from SDL's number would swap them.
  const std::pair<Uint8, KeyCode> cases[] = {{SDL_BUTTON_LEFT, KeyCode::Mouse0},
                                             {SDL_BUTTON_RIGHT, KeyCode::Mouse1},
                                             {SDL_BUTTON_MIDDLE, KeyCode::Mouse2},
                                             {SDL_BUTTON_X1, KeyCode::Mouse3},
                                             {SDL_BUTTON_X2, KeyCode::Mouse4}};
  for (const auto& [button, key] : cases) {
    MouseButton(SDL_MOUSEBUTTONDOWN, button);
    input_.NewFrame();
    EXPECT_TRUE(input_.GetKeyDown(key)) << engine::KeyCodeName(key);
    MouseButton(SDL_MOUSEBUTTONUP, button);
    input_.NewFrame();
    EXPECT_TRUE(input_.GetKeyUp(key)) << engine::KeyCodeName(key);
  }
}

TEST_F(SdlInputTest, TheMouseIsMeasuredFromTheBottomLeft) {
  Motion(0, 0);
  input_.NewFrame();
  // The flip is height - 1 - y: row 0 becomes 1080 - 1 - 0 = 1079, and row 1079 becomes 0.
  EXPECT_EQ(input_.MousePosition(), glm::vec2(0.0f, 1079.0f));
  Motion(1919, 1079);
  input_.NewFrame();
  EXPECT_EQ(input_.MousePosition(), glm::vec2(1919.0f, 0.0f));
}

TEST_F(SdlInputTest, TouchesAreFingersAndTheMouseEventsMadeFromThemAreIgnored) {
  Finger(SDL_FINGERDOWN, 11, 0.5f, 0.25f);
  // SDL can send these mouse events alongside the finger. If they counted, one touch would also
  // press Mouse0 and make a mouse seem present.
  Motion(960, 270, SDL_TOUCH_MOUSEID);
  MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
  input_.NewFrame();
  ASSERT_EQ(input_.TouchCount(), 1);
  EXPECT_EQ(input_.GetTouch(0).fingerId, 11);
  // Fractions scale to the last pixel, not to the size: 0.5 * 1919 = 959.5, and y is (1 - 0.25) *
  // 1079 = 809.25.
  EXPECT_NEAR(input_.GetTouch(0).position.x, 959.5f, 1e-3f);
  EXPECT_NEAR(input_.GetTouch(0).position.y, 809.25f, 1e-3f);
  EXPECT_FALSE(input_.MousePresent());
  EXPECT_FALSE(input_.GetKey(KeyCode::Mouse0));

  Finger(SDL_FINGERMOTION, 11, 1.0f, 1.0f);
  input_.NewFrame();
  EXPECT_EQ(input_.GetTouch(0).position, glm::vec2(1919.0f, 0.0f));
  Finger(SDL_FINGERUP, 11, 1.0f, 1.0f);
  input_.NewFrame();
  EXPECT_EQ(input_.GetTouch(0).phase, engine::TouchPhase::Ended);
  // A lifted finger stays listed for one frame as Ended, so the game can see the release, and is
  // dropped by the next.
  input_.NewFrame();
  EXPECT_EQ(input_.TouchCount(), 0);
}

TEST_F(SdlInputTest, TheTouchesMadeFromTheMouseAreNoFingers) {
  Motion(10, 20);
  MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
  // The opposite direction: a touch SDL makes from the mouse. The real button press in the same
  // frame must still count.
  Finger(SDL_FINGERDOWN, 0, 0.1f, 0.1f, SDL_MOUSE_TOUCHID);
  Finger(SDL_FINGERMOTION, 0, 0.2f, 0.1f, SDL_MOUSE_TOUCHID);
  input_.NewFrame();
  EXPECT_EQ(input_.TouchCount(), 0);
  EXPECT_TRUE(input_.GetKeyDown(KeyCode::Mouse0));
  // Lifting a finger that was never recorded must not add an Ended touch either.
  Finger(SDL_FINGERUP, 0, 0.2f, 0.1f, SDL_MOUSE_TOUCHID);
  input_.NewFrame();
  EXPECT_EQ(input_.TouchCount(), 0);
}

TEST_F(SdlInputTest, ControllerButtonsAreJoystickButtonsInPadOrder) {
  // The order differs from SDL's own enum, where the shoulders come after the stick buttons and a
  // guide button sits between back and start, so the numbers cannot be passed straight through.
  const std::pair<Uint8, KeyCode> cases[] = {
      {SDL_CONTROLLER_BUTTON_A, KeyCode::JoystickButton0},
      {SDL_CONTROLLER_BUTTON_B, KeyCode::JoystickButton1},
      {SDL_CONTROLLER_BUTTON_X, KeyCode::JoystickButton2},
      {SDL_CONTROLLER_BUTTON_Y, KeyCode::JoystickButton3},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, KeyCode::JoystickButton4},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, KeyCode::JoystickButton5},
      {SDL_CONTROLLER_BUTTON_BACK, KeyCode::JoystickButton6},
      {SDL_CONTROLLER_BUTTON_START, KeyCode::JoystickButton7},
      {SDL_CONTROLLER_BUTTON_LEFTSTICK, KeyCode::JoystickButton8},
      {SDL_CONTROLLER_BUTTON_RIGHTSTICK, KeyCode::JoystickButton9},
  };
  for (const auto& [button, key] : cases) {
    PadButton(SDL_CONTROLLERBUTTONDOWN, 3, button);
    input_.NewFrame();
    EXPECT_TRUE(input_.GetKeyDown(key)) << engine::KeyCodeName(key);
    PadButton(SDL_CONTROLLERBUTTONUP, 3, button);
    input_.NewFrame();
    EXPECT_TRUE(input_.GetKeyUp(key)) << engine::KeyCodeName(key);
  }
}

TEST_F(SdlInputTest, SticksFeedTheAxesWithUpPositive) {
  PadAxis(3, SDL_CONTROLLER_AXIS_LEFTX, 32767);
  PadAxis(3, SDL_CONTROLLER_AXIS_LEFTY, -32768);  // pushed up
  // About 0.09 and 0.06 of full travel. Both must read as exactly 0, not merely as something
  // small.
  PadAxis(3, SDL_CONTROLLER_AXIS_RIGHTX, 3000);   // drift
  PadAxis(3, SDL_CONTROLLER_AXIS_RIGHTY, -2000);
  // A fully pulled trigger must not leak into a stick axis.
  PadAxis(3, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767);
  input_.NewFrame();
  // Both directions at full travel would have length 1.414, so the stick is brought back to length
  // 1, giving 0.7071 each.
  EXPECT_NEAR(input_.GetAxis("Horizontal"), 0.7071f, 1e-3f);
  EXPECT_NEAR(input_.GetAxis("Vertical"), 0.7071f, 1e-3f);
  EXPECT_EQ(input_.GetAxis("SecondHorizontal"), 0.0f);
  EXPECT_EQ(input_.GetAxis("SecondVertical"), 0.0f);
}

TEST_F(SdlInputTest, AControllerUnpluggedMidPressReleasesItsButtons) {
  PadButton(SDL_CONTROLLERBUTTONDOWN, 42, SDL_CONTROLLER_BUTTON_A);
  PadAxis(42, SDL_CONTROLLER_AXIS_LEFTX, -32768);
  input_.NewFrame();
  ASSERT_TRUE(input_.GetKey(KeyCode::JoystickButton0));

  SDL_Event removed{};
  removed.type = SDL_CONTROLLERDEVICEREMOVED;
  removed.cdevice.which = 42;
  // No button-up or centring event is sent, so the removal alone has to release the button and
  // rest the stick.
  Send(removed);
  input_.NewFrame();
  EXPECT_FALSE(input_.GetKey(KeyCode::JoystickButton0));
  EXPECT_TRUE(input_.GetKeyUp(KeyCode::JoystickButton0));
  EXPECT_EQ(input_.GetAxis("Horizontal"), 0.0f);
  EXPECT_TRUE(input_.PadInUseLost());
}

TEST_F(SdlInputTest, OnlyUnpluggingThePadInUseCountsAsLosingIt) {
  // Pressed and released within one frame, pad 1 holds nothing afterwards but is still the pad in
  // use.
  PadButton(SDL_CONTROLLERBUTTONDOWN, 1, SDL_CONTROLLER_BUTTON_A);
  PadButton(SDL_CONTROLLERBUTTONUP, 1, SDL_CONTROLLER_BUTTON_A);
  PadAxis(2, SDL_CONTROLLER_AXIS_LEFTX, 900);  // the drift of a second pad lying idle
  input_.NewFrame();
  Unplug(1);
  EXPECT_TRUE(input_.PadInUseLost()) << "the drift did not take over";

  PadButton(SDL_CONTROLLERBUTTONDOWN, 1, SDL_CONTROLLER_BUTTON_A);  // plugged in again
  PadButton(SDL_CONTROLLERBUTTONUP, 1, SDL_CONTROLLER_BUTTON_A);
  PadButton(SDL_CONTROLLERBUTTONDOWN, 2, SDL_CONTROLLER_BUTTON_B);  // the second pad takes over
  input_.NewFrame();
  // Pad 2 pressed a button last, so losing pad 1 no longer matters and only the removal of pad 2
  // counts.
  Unplug(1);
  EXPECT_FALSE(input_.PadInUseLost());
  Unplug(2);
  EXPECT_TRUE(input_.PadInUseLost());
}

}  // namespace
