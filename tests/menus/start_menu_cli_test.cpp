// The real program from its first scene with a fresh profile: skip the intro,
// press play, choose the third character and start the first level from the
// main menu, with keys, with a pad and with a finger.
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/game_process.h"

namespace {

// Launches the game as a separate process with a JSON input script and judges it by its exit
// status, its report and the profile file it leaves. Each table entry reaches the same goal on
// another device, so a single set of checks serves them all. The scripts are tied to frame
// numbers: every press must land after the screen it is meant for has appeared, so a change in the
// length of a transition may call for new frame numbers here.
struct Device {
  // Becomes part of the temporary folder's name and marks failure messages, since all devices run
  // in one test.
  const char* name;
  // Written unchanged to input.json; each entry is a press, release, axis value or list of touches
  // at a frame.
  const char* script;
};

// Screen points (1280 x 720, origin bottom left) of the play button and the third card.
const Device kDevices[] = {
    {"keyboard", R"([{"frame": 10, "down": "Return"}, {"frame": 11, "up": "Return"},
                     {"frame": 20, "down": "Return"}, {"frame": 21, "up": "Return"},
                     {"frame": 30, "down": "RightArrow"}, {"frame": 31, "up": "RightArrow"},
                     {"frame": 40, "down": "RightArrow"}, {"frame": 41, "up": "RightArrow"},
                     {"frame": 50, "down": "Return"}, {"frame": 51, "up": "Return"},
                     {"frame": 80, "down": "Return"}, {"frame": 81, "up": "Return"}])"},
    {"pad", R"([{"frame": 10, "down": "JoystickButton0"}, {"frame": 11, "up": "JoystickButton0"},
                {"frame": 20, "down": "JoystickButton0"}, {"frame": 21, "up": "JoystickButton0"},
                {"frame": 30, "axis": {"Horizontal": 1}}, {"frame": 32, "axis": {"Horizontal": 0}},
                {"frame": 40, "axis": {"Horizontal": 1}}, {"frame": 42, "axis": {"Horizontal": 0}},
                {"frame": 50, "down": "JoystickButton0"}, {"frame": 51, "up": "JoystickButton0"},
                {"frame": 80, "down": "JoystickButton0"}, {"frame": 81, "up": "JoystickButton0"}])"},
    {"touch", R"([{"frame": 10, "touches": [[200, 600]]}, {"frame": 12, "touches": []},
                  {"frame": 20, "touches": [[640, 360]]}, {"frame": 22, "touches": []},
                  {"frame": 40, "touches": [[987, 347]]}, {"frame": 42, "touches": []},
                  {"frame": 80, "touches": [[640, 360]]}, {"frame": 82, "touches": []}])"},
};

TEST(StartMenuCommandLine, EachDeviceChoosesTheThirdCharacterWhoThenPlaysTheFirstLevel) {
  for (const Device& device : kDevices) {
    // A folder per device gives each run an empty profile, so a character stored by an earlier
    // device cannot make a later one pass.
    test::TempFolder folder(std::string("start_menu_") + device.name);
    // No scene is named, so the run begins at the first one, and 200 frames leave room after the
    // last input near frame 80.
    const std::string arguments = "--headless --frames 200 --profile-dir " + folder.Path().string() + " --input " +
                                  folder.Write("input.json", device.script).string();
    const test::GameRun run = test::RunGame(arguments);
    // A failed ASSERT ends the whole test, so the devices after it are not tried.
    ASSERT_EQ(run.status, 0) << device.name << ": " << run.err;
    const nlohmann::json report = run.Report();
    EXPECT_EQ(report["level"], "level1") << device.name << ": " << run.out;
    EXPECT_EQ(report["player"]["character"], "Hero3Description") << device.name;
    EXPECT_EQ(report["errors"], 0) << device.name;
    std::ifstream profile(folder.Path() / "profile.json");
    EXPECT_EQ(nlohmann::json::parse(profile, nullptr, false)["values"]["CharacterNo"], 3) << device.name;
  }
}

TEST(StartMenuCommandLine, TheExitButtonQuitsCleanlyAndKeepsTheProfile) {
  test::TempFolder folder("start_menu_exit");
  // Both values are set so that a profile rewritten with defaults on exit would be noticed.
  const std::string stored = R"({"format": 1, "values": {"CharacterNo": 2, "MusicVolume": 0.5}})";
  folder.Write("profile.json", stored);
  const std::string script = R"([{"frame": 10, "down": "Return"}, {"frame": 11, "up": "Return"},
                                 {"frame": 20, "down": "DownArrow"}, {"frame": 21, "up": "DownArrow"},
                                 {"frame": 30, "down": "DownArrow"}, {"frame": 31, "up": "DownArrow"},
                                 {"frame": 40, "down": "Return"}, {"frame": 41, "up": "Return"}])";
  const test::GameRun run = test::RunGame("--headless --frames 600 --profile-dir " + folder.Path().string() +
                                          " --input " + folder.Write("input.json", script).string());
  ASSERT_EQ(run.status, 0) << run.err;
  // Return goes down at frame 40 and the run ends there, well before the limit of 600 that would
  // otherwise stop it.
  EXPECT_EQ(run.Report()["frames"], 40);
  std::ifstream profile(folder.Path() / "profile.json");
  // Compared as JSON, so spacing and key order do not matter. Parsing is told not to throw; a
  // missing or broken file gives a discarded value, which does not equal the stored object.
  EXPECT_EQ(nlohmann::json::parse(profile, nullptr, false), nlohmann::json::parse(stored));
}

}  // namespace
