// Pads through SDL's own event path: a virtual joystick is plugged in, pressed,
// pushed and unplugged inside the test, so hot-plug by instance id, the
// positional button numbering and the mapping sources are covered without hardware.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/input/input_test_support.h"
#include "platform/sdl/sdl_input.h"

namespace {

using engine::KeyCode;

class SdlVirtualPadTest : public ::testing::Test {
 protected:
  SdlVirtualPadTest()
      : folder_(std::filesystem::temp_directory_path() / ("virtual_pad-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(folder_);
  }
  ~SdlVirtualPadTest() override {
    for (int index = SDL_NumJoysticks() - 1; index >= 0; --index)
      if (SDL_JoystickIsVirtual(index)) SDL_JoystickDetachVirtual(index);
    sdl_.Close();
    ::unsetenv("SDL_GAMECONTROLLERCONFIG");
    std::filesystem::remove_all(folder_);
  }

  // Every event SDL has queued, as the window back end's pump hands them over,
  // then the next frame.
  void Frame() {
    SDL_JoystickUpdate();
    SDL_Event event;
    while (SDL_PollEvent(&event)) sdl_.Handle(event, input_);
    input_.NewFrame();
  }

  // A plugged-in virtual joystick, opened for the test to drive it.
  SDL_Joystick* Plug(SDL_JoystickType type) {
    const int index = SDL_JoystickAttachVirtual(type, 6, 15, 0);
    EXPECT_GE(index, 0) << SDL_GetError();
    SDL_Joystick* joystick = SDL_JoystickOpen(index);
    EXPECT_NE(joystick, nullptr) << SDL_GetError();
    return joystick;
  }
  // As mapping files write it: without the name's checksum, so it matches
  // the joystick whatever its name.
  static std::string GuidOf(SDL_Joystick* joystick) {
    char guid[64];
    SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(joystick), guid, sizeof guid);
    return std::string(guid).replace(4, 4, "0000");
  }

  std::filesystem::path folder_;
  engine::SdlInput sdl_;
  engine::Input input_{test::GameAxes()};
};

TEST_F(SdlVirtualPadTest, APadPluggedInPressedPushedAndUnpluggedReachesTheGameAsAPadDoes) {
  ASSERT_TRUE(sdl_.Open(folder_));
  SDL_Joystick* pad = Plug(SDL_JOYSTICK_TYPE_GAMECONTROLLER);
  Frame();
  ASSERT_EQ(SDL_GameControllerFromInstanceID(SDL_JoystickInstanceID(pad)) != nullptr, true) << "the game opened it";

  // Buttons by position: the south, east, west and north buttons, then start.
  const std::pair<SDL_GameControllerButton, KeyCode> buttons[] = {
      {SDL_CONTROLLER_BUTTON_A, KeyCode::JoystickButton0},
      {SDL_CONTROLLER_BUTTON_B, KeyCode::JoystickButton1},
      {SDL_CONTROLLER_BUTTON_X, KeyCode::JoystickButton2},
      {SDL_CONTROLLER_BUTTON_Y, KeyCode::JoystickButton3},
      {SDL_CONTROLLER_BUTTON_START, KeyCode::JoystickButton7}};
  for (const auto& [button, key] : buttons) {
    SCOPED_TRACE(engine::KeyCodeName(key));
    SDL_JoystickSetVirtualButton(pad, button, 1);
    Frame();
    EXPECT_TRUE(input_.GetKeyDown(key));
    SDL_JoystickSetVirtualButton(pad, button, 0);
    Frame();
    EXPECT_TRUE(input_.GetKeyUp(key));
  }

  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 32767);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_RIGHTY, -32768);
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 1);
  Frame();
  EXPECT_EQ(input_.GetAxis("Horizontal"), 1.0f);
  EXPECT_EQ(input_.GetAxis("SecondVertical"), 1.0f);  // up is positive
  EXPECT_TRUE(input_.GetKey(KeyCode::JoystickButton5));
  EXPECT_FALSE(input_.PadInUseLost());

  // Unplugged while held: the held button lets go, the sticks rest, and the
  // game learns that the pad it was played with is gone.
  SDL_JoystickClose(pad);
  SDL_JoystickDetachVirtual(0);
  Frame();
  EXPECT_TRUE(input_.GetKeyUp(KeyCode::JoystickButton5));
  EXPECT_EQ(input_.GetAxis("Horizontal"), 0.0f);
  EXPECT_TRUE(input_.PadInUseLost());
  Frame();
  EXPECT_FALSE(input_.PadInUseLost());
}

// A joystick SDL has no layout for becomes a pad through the player's mapping
// file or SDL's environment variable; its fourth button is then the south button.
TEST_F(SdlVirtualPadTest, MappingsComeFromTheUserDataFolderAndTheEnvironment) {
  for (const bool fromFile : {true, false}) {
    SCOPED_TRACE(fromFile ? "gamecontrollerdb.txt" : "SDL_GAMECONTROLLERCONFIG");
    // The joystick's id, learnt without any mapping.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0);
    SDL_Joystick* probe = Plug(SDL_JOYSTICK_TYPE_UNKNOWN);
    const std::string mapping = GuidOf(probe) + ",Test stick,a:b3,b:b2,leftx:a0,lefty:a1,platform:Linux,";
    SDL_JoystickClose(probe);
    SDL_JoystickDetachVirtual(0);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);

    if (fromFile)
      std::ofstream(folder_ / "gamecontrollerdb.txt") << "# pads of this player\n" << mapping << "\n";
    else
      ::setenv("SDL_GAMECONTROLLERCONFIG", mapping.c_str(), 1);
    ASSERT_TRUE(sdl_.Open(folder_));
    SDL_Joystick* stick = Plug(SDL_JOYSTICK_TYPE_UNKNOWN);
    Frame();
    SDL_JoystickSetVirtualButton(stick, 3, 1);
    Frame();
    EXPECT_TRUE(input_.GetKeyDown(KeyCode::JoystickButton0));
    SDL_JoystickSetVirtualButton(stick, 3, 0);
    Frame();
    SDL_JoystickClose(stick);
    SDL_JoystickDetachVirtual(0);
    Frame();
    sdl_.Close();
    std::filesystem::remove(folder_ / "gamecontrollerdb.txt");
    ::unsetenv("SDL_GAMECONTROLLERCONFIG");
  }
}

}  // namespace
