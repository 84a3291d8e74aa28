// Runs the real program headless and checks its report line and exit codes.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/game_process.h"

using ::testing::HasSubstr;

namespace {

using test::GameRun;
using test::RunGame;

std::string Fixtures() { return std::string(GAME_FIXTURES_DIR) + "/assets"; }

std::string ProfileDir() {
  const auto dir = std::filesystem::temp_directory_path() / ("game_cli_profile_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  return dir.string();
}

TEST(GameCommandLineTest, HeadlessFramesPrintOneReportLine) {
  const GameRun run = RunGame("--headless --assets " + Fixtures() + " --profile-dir " + ProfileDir() + " --scene persistent --frames 10");
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out;
  const nlohmann::json report = nlohmann::json::parse(run.out);
  EXPECT_EQ(report["scenes"], nlohmann::json::array({"persistent"}));
  EXPECT_EQ(report["frames"], 10);
  EXPECT_NEAR(report["time"].get<double>(), 10.0 / 60.0, 1e-6);
  EXPECT_EQ(report["errors"], 0);
  EXPECT_EQ(report["state_hash"].get<std::string>().size(), 16u);
}

TEST(GameCommandLineTest, TheSameSeedAndInputGiveTheSameStateInTwoProcesses) {
  const std::string script = ProfileDir() + "/input.json";
  std::ofstream(script) << R"([{"frame": 5, "mouse": [300, 200]}, {"frame": 20, "down": "Mouse0"}, {"frame": 40, "up": "Mouse0"}])";
  const std::string args = "--headless --assets " + Fixtures() + " --profile-dir " + ProfileDir() +
                           " --scene physics_demo --seed 7 --input " + script + " --frames ";
  const GameRun a = RunGame(args + "90");
  const GameRun b = RunGame(args + "90");
  const GameRun shorter = RunGame(args + "60");
  ASSERT_EQ(a.status, 0) << a.err;
  EXPECT_EQ(nlohmann::json::parse(a.out)["state_hash"], nlohmann::json::parse(b.out)["state_hash"]);
  // The hash follows the falling bodies: fewer frames, another state.
  EXPECT_NE(nlohmann::json::parse(a.out)["state_hash"], nlohmann::json::parse(shorter.out)["state_hash"]);
}

TEST(GameCommandLineTest, BrokenContentExitsOneWithOneClearLine) {
  const GameRun run = RunGame("--headless --assets " + Fixtures() + " --profile-dir " + ProfileDir() + " --scene bad_layer --frames 10");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "error: scenes/broken/bad_layer.json: /objects/0/layer: expected a layer name of project.json, got \"Water\"\n");
}

TEST(GameCommandLineTest, BadArgumentsExitTwoWithOneLine) {
  const char* cases[] = {"--frames zero", "--no-such-option", "--scene nowhere --assets " GAME_FIXTURES_DIR "/assets",
                         "--assets /no/such/folder", "--level nowhere --assets " GAME_FIXTURES_DIR "/assets",
                         "--level level_a --scene 0"};
  for (const char* args : cases) {
    const GameRun run = RunGame(std::string("--headless ") + args);
    EXPECT_EQ(run.status, 2) << args;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << args << ": " << run.err;
  }
}

TEST(GameCommandLineTest, MissingProjectFileExitsOne) {
  const auto empty = std::filesystem::temp_directory_path() / ("game_cli_empty_" + std::to_string(::getpid()));
  std::filesystem::create_directories(empty);
  const GameRun run = RunGame("--headless --frames 1 --assets " + empty.string());
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.err, HasSubstr("project.json: cannot be read"));
  std::filesystem::remove_all(empty);
}

}  // namespace
