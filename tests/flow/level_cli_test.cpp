// The real program booted into the game's levels as a level tile starts them:
// the enemies fight back, Escape pauses, and a recorded route through each level
// reaches its exit and is stored as completed.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/game_process.h"

namespace {

class LevelCommandLineTest : public ::testing::Test {
 protected:
  // The report line of a headless run of `level`; `script` is the scripted input, if any.
  nlohmann::json Play(const std::string& level, int frames, const std::string& script = "") {
    std::string arguments = "--headless --level " + level + " --profile-dir " + folder_.Path().string() + " --frames " +
                            std::to_string(frames);
    if (!script.empty()) arguments += " --input " + folder_.Write("input.json", script).string();
    const test::GameRun run = test::RunGame(arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    return run.Report();
  }

  nlohmann::json Profile() const {
    std::ifstream file(folder_.Path() / "profile.json");
    return nlohmann::json::parse(file, nullptr, false);
  }

  test::TempFolder folder_{"level_cli"};
};

TEST_F(LevelCommandLineTest, EachLevelStartsOnTheMainWorldWithItsEnemiesAndNoError) {
  for (const char* level : {"level1", "level2", "level3", "level4", "level5"}) {
    const nlohmann::json report = Play(level, 600);
    EXPECT_EQ(report["errors"], 0) << level;
    EXPECT_EQ(report["level"], level);
    EXPECT_EQ(report["scenes"], nlohmann::json::array({"MainWorld", level}));
    EXPECT_GT(report["enemies_alive"].get<int>(), 2) << level;
    EXPECT_EQ(report["player"]["health"], 100.0) << level;
    EXPECT_EQ(report["player"]["character"], "Hero1Description") << level;
    const nlohmann::json& screen = report["player"]["screen"];  // where a script's pointer is placed from
    EXPECT_TRUE(screen[0] > 0.0 && screen[0] < 1280.0 && screen[1] > 0.0 && screen[1] < 720.0) << level << screen;
    EXPECT_EQ(report["menu"], nullptr);
    EXPECT_FALSE(report["game_over"].get<bool>());
  }
}

// Over the crates and onto the step, from where the first patrol is on screen
// (so awake) and within sight.
TEST_F(LevelCommandLineTest, ALevelWhoseMainWorldCannotLoadDoesNotStart) {
  // The shipped content without its MainWorld scene file.
  const std::filesystem::path assets = folder_.Path() / "assets";
  const std::filesystem::path shipped = std::filesystem::path(GAME_SOURCE_DIR) / "assets";
  std::filesystem::create_directories(assets / "scenes");
  for (const auto& entry : std::filesystem::directory_iterator(shipped))
    if (entry.path().filename() != "scenes")
      std::filesystem::create_symlink(entry.path(), assets / entry.path().filename());
  for (const auto& entry : std::filesystem::directory_iterator(shipped / "scenes"))
    if (entry.path().filename() != "MainWorld.json")
      std::filesystem::create_symlink(entry.path(), assets / "scenes" / entry.path().filename());

  const test::GameRun run = test::RunGame("--headless --level level1 --frames 30 --assets " + assets.string() +
                                          " --profile-dir " + folder_.Path().string());
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err.rfind("error: scenes/MainWorld.json: cannot be read", 0), 0u) << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  const nlohmann::json report = run.Report();
  EXPECT_EQ(report["scenes"], nlohmann::json::array({"MainMenu"}));  // the player stays on the main menu
  EXPECT_EQ(report["level"], nullptr);
  EXPECT_EQ(report["player"], nullptr);
  EXPECT_EQ(report["enemies_alive"], 0);
}

TEST_F(LevelCommandLineTest, APitIsDeadlyEvenWithTheBarrelPushedInBeforeThePlayer) {
  // Running right from the start pushes level 2's barrel into the first pit;
  // a player standing on it down there must not be left alive and stuck.
  const nlohmann::json report = Play("level2", 600, R"([{"frame": 2, "down": "D"}])");
  EXPECT_EQ(report["player"], nullptr);
  EXPECT_EQ(report["menu"], "game_over");
}

TEST_F(LevelCommandLineTest, StandingStillInTheLineOfFireCostsHealth) {
  const nlohmann::json report = Play("level1", 480, R"([{"frame": 2, "mouse": [1200, 225], "down": "D"},
      {"frame": 100, "down": "Space"}, {"frame": 102, "up": "Space"}, {"frame": 185, "down": "Space"},
      {"frame": 187, "up": "Space"}, {"frame": 300, "up": "D"}])");
  ASSERT_TRUE(report["player"].is_object());
  EXPECT_LT(report["player"]["health"].get<double>(), 100.0);
  EXPECT_EQ(report["errors"], 0);
}

TEST_F(LevelCommandLineTest, EscapePausesTheLevelAndFreezesItsTime) {
  const nlohmann::json report =
      Play("level1", 200, R"([{"frame": 100, "down": "Escape"}, {"frame": 102, "up": "Escape"}])");
  EXPECT_EQ(report["menu"], "pause");
  EXPECT_NEAR(report["time"].get<double>(), 100.0 / 60.0, 1.0 / 60.0);
}

TEST_F(LevelCommandLineTest, LosingTheWindowsFocusPausesTheLevel) {
  const nlohmann::json report = Play("level1", 160, R"([{"frame": 100, "focus": "lost"}])");
  EXPECT_EQ(report["menu"], "pause");
  EXPECT_NEAR(report["time"].get<double>(), 100.0 / 60.0, 1.0 / 60.0);
}

TEST_F(LevelCommandLineTest, AClickOnEmptySpaceLeavesThePauseMenuToTheArrows) {
  const std::filesystem::path shot =
      std::filesystem::path(GAME_BINARY).parent_path() / "screenshots" / "pause_menu.png";
  std::filesystem::create_directories(shot.parent_path());
  const std::string script = R"([{"frame": 100, "down": "Escape"}, {"frame": 102, "up": "Escape"},
    {"frame": 110, "mouse": [60, 60]}, {"frame": 112, "down": "Mouse0"}, {"frame": 114, "up": "Mouse0"},
    {"frame": 130, "down": "DownArrow"}, {"frame": 132, "up": "DownArrow"}])";
  const test::GameRun run = test::RunGame("--headless --level level1 --profile-dir " + folder_.Path().string() +
                                          " --frames 160 --screenshot " + shot.string() + " --input " +
                                          folder_.Write("input.json", script).string());
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json report = run.Report();
  EXPECT_EQ(report["menu"], "pause");
  EXPECT_EQ(report["focus"], "RestartLevel");
}

TEST_F(LevelCommandLineTest, TheRecordedRoutesThroughEveryLevelReachTheirExits) {
  for (const std::string level : {"level1", "level2", "level3", "level4", "level5"}) {
    std::ifstream routeFile(std::string(GAME_FIXTURES_DIR) + "/routes/" + level + ".json");
    const std::string route((std::istreambuf_iterator<char>(routeFile)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(route.empty()) << level;
    const nlohmann::json report = Play(level, 2100, route);
    EXPECT_TRUE(report["level_completed"].get<bool>()) << level;
    EXPECT_EQ(report["menu"], "game_over") << level;
    // A player killed long enough ago is gone from the report.
    const nlohmann::json& player = report["player"];
    EXPECT_TRUE(player.is_object()) << level << ": the route ends with no player on the level";
    if (player.is_object()) {
      EXPECT_FALSE(player["dead"].get<bool>()) << level;
    }
    EXPECT_EQ(report["errors"], 0) << level;
    EXPECT_EQ(Profile()["values"][level + "_Completed"], 1) << level;
  }
}

}  // namespace
