// The real program in the Sandbox, played with a pad script and with a touch
// script, and what the screen shows in touch and in keyboard mode.
#include <fstream>
#include <string>

#include <SDL_image.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/render/render_fixture.h"
#include "support/game_process.h"

namespace {

class PadAndTouchCommandLineTest : public ::testing::Test {
 protected:
  PadAndTouchCommandLineTest() : folder_("pad_and_touch_cli") {}

  nlohmann::json Play(const std::string& script, int frames, const std::string& extra = "") {
    const auto input = folder_.Write("input.json", script);
    const test::GameRun run =
        test::RunGame("--headless --scene Sandbox --profile-dir " + folder_.Path().string() + " --input " +
                      input.string() + " --frames " + std::to_string(frames) + " " + extra);
    EXPECT_EQ(run.status, 0) << run.err;
    return run.Report();
  }
  int StoredInputType() const {
    std::ifstream file(folder_.Path() / "profile.json");
    return nlohmann::json::parse(file, nullptr, false)["values"].value("InputType", -1);
  }
  // A press of `key` from `frame` for two frames.
  static std::string Tap(const char* key, int frame) {
    return fmt::format(R"({{"frame": {}, "down": "{}"}}, {{"frame": {}, "up": "{}"}})", frame, key, frame + 2, key);
  }

  test::TempFolder folder_;
};

TEST_F(PadAndTouchCommandLineTest, APadScriptRunsJumpsAndFiresAtTheAutoAimedTarget) {
  const std::string script = fmt::format(
      R"([{}, {{"frame": 10, "axis": {{"Horizontal": 1}}}}, {{"frame": 100, "axis": {{"Horizontal": 0}}}}, {}, {}])",
      Tap("JoystickButton0", 5), Tap("JoystickButton5", 130), Tap("JoystickButton5", 150));
  const nlohmann::json report = Play(script, 200);
  EXPECT_EQ(report["input"], "GamePad");
  EXPECT_GT(report["player"]["x"].get<double>(), -2.0);  // from -5
  EXPECT_EQ(report["sounds"].value("jump", 0), 1);
  EXPECT_EQ(report["sounds"].value("shot_pistol", 0), 2);
  EXPECT_EQ(report["player"]["magazine"], 10);
  EXPECT_EQ(report["errors"], 0);
  EXPECT_EQ(StoredInputType(), 1);
}

// The move buttons sit at the bottom left, fire at the bottom right (screen
// pixels of a 1280 x 720 screen, origin bottom left).
constexpr const char* kRunRightAndFire = R"([
  {"frame": 5, "touches": [[640, 360]]}, {"frame": 7, "touches": []},
  {"frame": 20, "touches": [[320, 127]]},
  {"frame": 60, "touches": [[320, 127], [1147, 140]]}, {"frame": 64, "touches": [[320, 127]]},
  {"frame": 80, "touches": [[320, 127], [1147, 140]]}, {"frame": 84, "touches": [[320, 127]]}])";

TEST_F(PadAndTouchCommandLineTest, ATouchScriptRunsRightAndFiresWhileStillRunning) {
  const nlohmann::json report = Play(kRunRightAndFire, 90);
  EXPECT_EQ(report["input"], "TouchScreen");
  EXPECT_GT(report["player"]["x"].get<double>(), -2.0);  // from -5
  EXPECT_EQ(report["sounds"].value("shot_pistol", 0), 2);
  EXPECT_EQ(report["errors"], 0);
  EXPECT_EQ(StoredInputType(), 2);
}

// Bright pixels of the move-left button's arrow.
int ArrowPixels(const std::filesystem::path& shot) {
  SDL_Surface* picture = IMG_Load(shot.string().c_str());
  if (!picture) return -1;
  int bright = 0;
  {
    const test::RgbaPixels pixels(*picture);
    for (int y = 105; y < 150; ++y)
      for (int x = 95; x < 160; ++x) {
        const glm::ivec4 p = pixels.At(x, y);
        bright += p.x > 180 && p.y > 180 && p.z > 180;
      }
  }
  SDL_FreeSurface(picture);
  return bright;
}

TEST_F(PadAndTouchCommandLineTest, TheOnScreenButtonsShowInTouchModeOnly) {
  const auto touchShot = folder_.Path() / "touch.png";
  Play(kRunRightAndFire, 40, "--screenshot " + touchShot.string());
  const auto keyboardShot = folder_.Path() / "keyboard.png";
  Play(R"([{"frame": 5, "down": "Space"}, {"frame": 7, "up": "Space"}])", 40, "--screenshot " + keyboardShot.string());
  EXPECT_EQ(StoredInputType(), 0);
  EXPECT_GT(ArrowPixels(touchShot), 200) << touchShot;
  EXPECT_EQ(ArrowPixels(keyboardShot), 0);
}

// The recorded keyboard route through the first level, played on the pad
// (sticks and buttons) and on the on-screen buttons alone: the auto-aim does
// the aiming, through both enemy groups to the exit.
TEST_F(PadAndTouchCommandLineTest, TheFirstLevelCanBePlayedToItsExitWithThePadAloneAndWithTouchAlone) {
  struct Case {
    const char* route;
    const char* input;
    int storedType;
  };
  for (const Case& c : {Case{"level1_pad", "GamePad", 1}, Case{"level1_touch", "TouchScreen", 2}}) {
    SCOPED_TRACE(c.route);
    std::ifstream file(std::string(GAME_FIXTURES_DIR) + "/device_routes/" + c.route + ".json");
    const nlohmann::json route = nlohmann::json::parse(file, nullptr, false);
    ASSERT_TRUE(route.is_array());
    for (const nlohmann::json& event : route)
      for (const auto& [key, value] : event.items()) {
        if (c.storedType == 2)
          EXPECT_TRUE(key == "frame" || key == "touches") << event;
        else
          EXPECT_TRUE(key == "frame" || key == "axis" || value.get<std::string>().starts_with("JoystickButton"))
              << event;
      }

    const auto input = folder_.Write("route.json", route.dump());
    const test::GameRun run = test::RunGame("--headless --level level1 --profile-dir " + folder_.Path().string() +
                                            " --input " + input.string() + " --frames 2100");
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json report = run.Report();
    EXPECT_EQ(report["input"], c.input);
    EXPECT_LE(report["enemies_alive"].get<int>(), 4) << "both groups fought";
    EXPECT_TRUE(report["level_completed"].get<bool>());
    EXPECT_FALSE(report["player"]["dead"].get<bool>());
    EXPECT_EQ(StoredInputType(), c.storedType);
  }
}

}  // namespace
