// The real program in the main menu, steered by scripted keys as a player
// would: level tiles, continue, the settings sliders, rebinding, Escape, quit.
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/game_process.h"

namespace {

// The menu opens with a half-second slide; every switch takes as long.
constexpr int kSettled = 40;
constexpr int kSwitch = 40;

// Keys tapped in order, each held for one frame, `gap` frames apart.
class Keys {
 public:
  explicit Keys(int firstFrame) : frame_(firstFrame) {}
  Keys& Tap(const std::string& key, int times = 1, int gap = 3) {
    for (int i = 0; i < times; ++i) {
      events_.push_back({{"frame", frame_}, {"down", key}});
      events_.push_back({{"frame", frame_ + 1}, {"up", key}});
      frame_ += gap;
    }
    return *this;
  }
  Keys& Wait(int frames) {
    frame_ += frames;
    return *this;
  }
  int Frame() const { return frame_; }
  std::string Script() const { return events_.dump(); }

 private:
  int frame_;
  nlohmann::json events_ = nlohmann::json::array();
};

class MainMenuCommandLineTest : public ::testing::Test {
 protected:
  test::GameRun Run(const std::string& start, const Keys& keys, int frames) {
    const std::string arguments = "--headless " + start + " --profile-dir " + folder_.Path().string() + " --frames " +
                                  std::to_string(frames) + " --input " +
                                  folder_.Write("input.json", keys.Script()).string();
    return test::RunGame(arguments);
  }
  nlohmann::json Menu(const Keys& keys, int frames) {
    const test::GameRun run = Run("--scene 1", keys, frames);
    EXPECT_EQ(run.status, 0) << run.err;
    return run.Report();
  }
  nlohmann::json Profile() const {
    std::ifstream file(folder_.Path() / "profile.json");
    return nlohmann::json::parse(file, nullptr, false);
  }
  void SetProfile(const nlohmann::json& values) const {
    folder_.Write("profile.json", nlohmann::json{{"format", 1}, {"values", values}}.dump());
  }
  // From level select to the main buttons through the back button.
  static Keys& ToMainButtons(Keys& keys) { return keys.Tap("DownArrow").Tap("Return").Wait(kSwitch); }
  // From the main buttons (focus on continue) to the settings window.
  static Keys& ToSettings(Keys& keys) { return keys.Tap("DownArrow", 2).Tap("Return").Wait(kSwitch); }

  test::TempFolder folder_{"main_menu_cli"};
};

TEST_F(MainMenuCommandLineTest, OpensOnLevelSelectFocusedOnTheFirstLevel) {
  const nlohmann::json report = Menu(Keys(1), kSettled);
  EXPECT_EQ(report["menu_window"], "LevelsWindow");
  EXPECT_EQ(report["focus"], "LevelTile");
  EXPECT_EQ(report["errors"], 0);
}

TEST_F(MainMenuCommandLineTest, ReturnOnTheFocusedTileStartsTheFirstLevel) {
  const nlohmann::json report = Menu(Keys(kSettled).Tap("Return"), kSettled + 30);
  EXPECT_EQ(report["level"], "level1");
  EXPECT_EQ(report["scenes"], nlohmann::json::array({"MainWorld", "level1"}));
  EXPECT_EQ(report["menu_window"], nullptr);
}

TEST_F(MainMenuCommandLineTest, ATapOnTheTileStartsItsLevelAndThePadNavigatesLikeTheArrows) {
  // The first tile stands in the middle of the 1280 x 720 screen, a little above it.
  const std::string script = R"([{"frame": 45, "touches": [[640, 373]]}, {"frame": 47, "touches": []}])";
  const test::GameRun run = test::RunGame("--headless --scene 1 --profile-dir " + folder_.Path().string() +
                                          " --frames 80 --input " + folder_.Write("touch.json", script).string());
  EXPECT_EQ(run.Report()["level"], "level1") << run.err;

  Keys pad(kSettled);
  pad.Tap("JoystickButton12").Tap("JoystickButton0").Wait(kSwitch);
  const nlohmann::json report = Menu(pad, pad.Frame());
  EXPECT_EQ(report["menu_window"], "MainMenuWindow");
  EXPECT_EQ(report["focus"], "Continue");
}

TEST_F(MainMenuCommandLineTest, AfterTheFirstLevelTheRowOpensOnTheSecondAndContinueStartsIt) {
  SetProfile({{"level1_Completed", 1}});
  // Every tile is named alike: the level that Return starts tells which one has the focus.
  EXPECT_EQ(Menu(Keys(kSettled).Tap("Return"), kSettled + 30)["level"], "level2");
  Keys keys(kSettled);
  ToMainButtons(keys);
  const nlohmann::json atMainButtons = Menu(keys, keys.Frame());
  EXPECT_EQ(atMainButtons["menu_window"], "MainMenuWindow");
  EXPECT_EQ(atMainButtons["focus"], "Continue");
  keys.Tap("Return");
  EXPECT_EQ(Menu(keys, keys.Frame() + 30)["level"], "level2");
}

TEST_F(MainMenuCommandLineTest, ThreeLeftArrowsOnTheSoundSliderLowerTheStoredVolume) {
  Keys keys(kSettled);
  ToSettings(ToMainButtons(keys)).Tap("LeftArrow", 3);
  const nlohmann::json report = Menu(keys, keys.Frame() + 5);
  EXPECT_EQ(report["menu_window"], "SettingsWindow");
  EXPECT_EQ(report["focus"], "SoundSlider");
  EXPECT_NEAR(Profile()["values"]["SoundVolume"].get<double>(), 0.7, 1e-4);
}

TEST_F(MainMenuCommandLineTest, JumpRebindToWAndAppliedJumpsWithWInTheNextLevel) {
  Keys keys(kSettled);
  ToSettings(ToMainButtons(keys)).Tap("DownArrow", 2).Tap("Return").Wait(kSwitch);
  // MoveToLeft is focused; Jump is the fourth row.
  keys.Tap("DownArrow", 3).Tap("Return").Wait(4).Tap("W").Wait(4);
  // Down from the last row reaches to-default, right of it is apply.
  keys.Tap("DownArrow", 4).Tap("RightArrow").Tap("Return");
  const nlohmann::json report = Menu(keys, keys.Frame() + 5);
  EXPECT_EQ(report["menu_window"], "KeyBinding");
  EXPECT_EQ(Profile()["values"]["KeyBoadrd_Jump"], 119);

  const test::GameRun level = Run("--level level1", Keys(60).Tap("W"), 66);
  ASSERT_EQ(level.status, 0) << level.err;
  EXPECT_TRUE(level.Report()["player"]["in_air"]);
  const test::GameRun space = Run("--level level1", Keys(60).Tap("Space"), 66);
  EXPECT_FALSE(space.Report()["player"]["in_air"]) << "Space no longer jumps";
}

TEST_F(MainMenuCommandLineTest, EscapeReachesTheStartMenuFromEveryWindow) {
  Keys levels(kSettled);
  Keys mainButtons(kSettled);
  ToMainButtons(mainButtons);
  Keys settings(kSettled);
  ToSettings(ToMainButtons(settings));
  Keys sliding(kSettled);
  sliding.Tap("DownArrow").Tap("Return").Wait(-2);
  for (Keys* keys : {&levels, &mainButtons, &settings, &sliding}) {
    keys->Tap("Escape");
    const nlohmann::json report = Menu(*keys, keys->Frame() + 5);
    EXPECT_EQ(report["scenes"], nlohmann::json::array({"StartMenu"})) << keys->Script();
    EXPECT_EQ(report["menu_window"], nullptr);
  }
}

TEST_F(MainMenuCommandLineTest, QuitEndsTheProgramWithTheProfileWritten) {
  Keys keys(kSettled);
  ToSettings(ToMainButtons(keys)).Tap("LeftArrow");
  // Back to the main buttons, then down to quit.
  keys.Tap("DownArrow", 3).Tap("Return").Wait(kSwitch).Tap("DownArrow", 3).Tap("Return");
  const test::GameRun run = Run("--scene 1", keys, keys.Frame() + 600);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_LT(run.Report()["frames"].get<int>(), keys.Frame() + 5);
  EXPECT_NEAR(Profile()["values"]["SoundVolume"].get<double>(), 0.9, 1e-4);
}

}  // namespace
