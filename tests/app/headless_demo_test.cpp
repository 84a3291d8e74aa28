// The demo that ./run.sh plays where there is no display, with the arguments
// it gives: the whole way from the intro to the first level's exit.
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/game_process.h"

namespace {

// The words of the `demo=(...)` line of run.sh.
std::string DemoArguments() {
  std::ifstream runScript(std::string(GAME_SOURCE_DIR) + "/run.sh");
  for (std::string line; std::getline(runScript, line);)
    if (line.rfind("demo=(", 0) == 0) return line.substr(6, line.find(')') - 6);
  return "";
}

TEST(HeadlessDemo, PlaysFromTheIntroThroughTheMenusToTheFirstLevelsExit) {
  const std::string demo = DemoArguments();
  ASSERT_FALSE(demo.empty()) << "run.sh has no demo=(...) line";
  test::TempFolder folder("headless_demo");
  const std::string picture = (folder.Path() / "demo.png").string();
  // run.sh names its files from the source tree.
  const test::GameRun run =
      test::RunProgram(std::string("cd ") + GAME_SOURCE_DIR + " && " + GAME_BINARY,
                       demo + " --profile-dir " + folder.Path().string() + " --screenshot " + picture);
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json report = run.Report();
  EXPECT_EQ(report["errors"], 0) << run.err;
  EXPECT_EQ(report["sounds"].value("intro_sting", 0), 1) << "the intro played";
  EXPECT_EQ(report["sounds"].value("menu_theme", 0), 1) << "the menus played their music";
  ASSERT_TRUE(report["player"].is_object()) << "the demo ends with no player on the level";
  EXPECT_EQ(report["player"]["character"], "Hero1Description");
  EXPECT_FALSE(report["player"]["dead"].get<bool>());
  EXPECT_EQ(report["level"], "level1");
  EXPECT_TRUE(report["level_completed"].get<bool>()) << run.out;
  EXPECT_EQ(report["menu"], "game_over");

  std::ifstream profileFile(folder.Path() / "profile.json");
  const nlohmann::json profile = nlohmann::json::parse(profileFile, nullptr, false);
  EXPECT_EQ(profile["values"]["CharacterNo"], 1);
  EXPECT_EQ(profile["values"]["level1_Completed"], 1);
  std::ifstream png(picture, std::ios::binary);
  std::string signature(8, '\0');
  png.read(signature.data(), 8);
  EXPECT_EQ(signature, "\x89PNG\r\n\x1a\n") << "the last frame is written";
}

}  // namespace
