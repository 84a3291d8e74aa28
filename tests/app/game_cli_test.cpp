// Runs the real program headless and checks its report line and exit codes.
#include <filesystem>
#include <fstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "support/game_process.h"

using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

using test::GameRun;
using test::RunGame;

// GAME_FIXTURES_DIR is a string literal set by the build, so the table further down can also join
// it to other literals at compile time.
std::string Fixtures() { return std::string(GAME_FIXTURES_DIR) + "/assets"; }

// The process id keeps test programs running side by side apart. Within one process each call
// gives the same folder, and making it again is no error.
std::string ProfileDir() {
  const auto dir = std::filesystem::temp_directory_path() / ("game_cli_profile_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  return dir.string();
}

TEST(GameCommandLineTest, HeadlessFramesPrintOneReportLine) {
  const GameRun run = RunGame("--headless --assets " + Fixtures() + " --profile-dir " + ProfileDir() +
                              " --scene persistent --frames 10");
  ASSERT_EQ(run.status, 0) << run.err;
  // Standard output must hold the report and nothing else, so that a script can parse it whole.
  ASSERT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out;
  const nlohmann::json report = nlohmann::json::parse(run.out);
  EXPECT_EQ(report["scenes"], nlohmann::json::array({"persistent"}));
  EXPECT_EQ(report["frames"], 10);
  // Game time advances by a fixed 1/60 second per frame, not by the clock: 10 frames give about
  // 0.1667 seconds.
  EXPECT_NEAR(report["time"].get<double>(), 10.0 / 60.0, 1e-6);
  EXPECT_EQ(report["errors"], 0);
  // Only the length is pinned, because the value itself changes with the game's content and rules.
  EXPECT_EQ(report["state_hash"].get<std::string>().size(), 16u);
}

TEST(GameCommandLineTest, TheSameSeedAndInputGiveTheSameStateInTwoProcesses) {
  const std::string script = ProfileDir() + "/input.json";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the game reads it. The button goes down at frame 20 and up at 40, so the 60-frame
  // run below receives the whole script too.
  std::ofstream(script)
      << R"([{"frame": 5, "mouse": [300, 200]}, {"frame": 20, "down": "Mouse0"}, {"frame": 40, "up": "Mouse0"}])";
  // Ends in "--frames " so that each run adds its own count and all else stays equal.
  const std::string args = "--headless --assets " + Fixtures() + " --profile-dir " + ProfileDir() +
                           " --scene physics_demo --seed 7 --input " + script + " --frames ";
  const GameRun a = RunGame(args + "90");
  const GameRun b = RunGame(args + "90");
  // Guards against a hash that never changes, which would pass the equality check without proving
  // anything.
  const GameRun shorter = RunGame(args + "60");
  ASSERT_EQ(a.status, 0) << a.err;
  EXPECT_EQ(nlohmann::json::parse(a.out)["state_hash"], nlohmann::json::parse(b.out)["state_hash"]);
  // The hash follows the falling bodies: fewer frames, another state.
  EXPECT_NE(nlohmann::json::parse(a.out)["state_hash"], nlohmann::json::parse(shorter.out)["state_hash"]);
}

TEST(GameCommandLineTest, BrokenContentExitsOneWithOneClearLine) {
  const GameRun run = RunGame("--headless --assets " + Fixtures() + " --profile-dir " + ProfileDir() +
                              " --scene bad_layer --frames 10");
  // Status 1 stands for content that cannot be used, status 2 for bad arguments.
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  // Compared in full: the message has to name the file relative to the assets, the place inside it
  // and the offending value.
  EXPECT_EQ(
      run.err,
      "error: scenes/broken/bad_layer.json: /objects/0/layer: expected a layer name of project.json, got \"Water\"\n");
}

TEST(GameCommandLineTest, BadArgumentsExitTwoWithOneShortLine) {
  // The limits are those of 64-bit integers, signed for frames and unsigned for the seed;
  // 18446744073709551616 is one past the seed's largest. A pair of single quotes is the shell's
  // way to pass an empty argument. Rows with just "error: " leave the wording open.
  const struct {
    const char* args;
    const char* line;  // the start of the one line
  } cases[] = {
      {"--frames zero", "error: --frames zero: expected a whole number from 1 to 9223372036854775807"},
      {"--frames 0", "error: --frames 0: expected a whole number from 1 to 9223372036854775807"},
      {"--frames -5", "error: --frames -5: expected a whole number"},
      {"--frames 99999999999999999999", "error: --frames 99999999999999999999: expected a whole number"},
      {"--frames 10x", "error: --frames 10x: expected a whole number"},
      {"--seed -1", "error: --seed -1: expected a whole number from 0 to 18446744073709551615"},
      {"--seed 18446744073709551616", "error: --seed 18446744073709551616: expected a whole number"},
      {"--seed 1.5", "error: --seed 1.5: expected a whole number"},
      {"--frames ''", "error: --frames: expected a value, got an empty one"},
      {"--seed ''", "error: --seed: expected a value, got an empty one"},
      {"--level ''", "error: --level: expected a value, got an empty one"},
      {"--scene ''", "error: --scene: expected a value, got an empty one"},
      {"--no-such-option", "error: "},
      {"--scene nowhere --assets " GAME_FIXTURES_DIR "/assets", "error: --scene nowhere is not in the scene list"},
      {"--scene 99999999999 --assets " GAME_FIXTURES_DIR "/assets",
       "error: --scene 99999999999 is not in the scene list"},
      {"--assets /no/such/folder", "error: --assets: Directory does not exist"},
      {"--profile-dir /dev/null", "error: --profile-dir: expected a folder, got the file /dev/null"},
      {"--level nowhere --assets " GAME_FIXTURES_DIR "/assets", "error: --level nowhere is not a level"},
      {"--level level_a --scene 0", "error: "},
  };
  // The checks are EXPECTs carrying the row's arguments, so one failing row is named and the rest
  // still run.
  for (const auto& c : cases) {
    const GameRun run = RunGame(std::string("--headless ") + c.args);
    EXPECT_EQ(run.status, 2) << c.args;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << c.args << ": " << run.err;
    EXPECT_THAT(run.err, StartsWith(c.line)) << c.args;
    // Keeps the message short even when it repeats a long argument.
    EXPECT_LT(run.err.size(), 120u) << c.args << ": " << run.err;
  }
}

TEST(GameCommandLineTest, WithoutADataFolderTheProfileIsKeptInMemoryAndThatIsSaidOnceAtStart) {
  // A regular file cannot contain a folder, so pointing a data variable at it makes creating the
  // profile folder fail, whatever the user's rights.
  const test::TempFolder folder("game_cli_no_data");
  const std::string notAFolder = folder.Write("file", "").string();
  // Three ways to have no data folder: neither variable set, XDG_DATA_HOME unusable, and HOME
  // unusable with XDG_DATA_HOME unset.
  const std::string environments[] = {"env -u HOME -u XDG_DATA_HOME", "env XDG_DATA_HOME=" + notAFolder,
                                      "env -u XDG_DATA_HOME HOME=" + notAFolder};
  for (const std::string& environment : environments) {
    // No --profile-dir here, unlike the tests above, since giving one would bypass the search for
    // a data folder.
    const GameRun run = RunGame("--headless --assets " + Fixtures() + " --scene persistent --frames 3", environment);
    // The game plays on without a profile on disk, yet the report below counts the message as one
    // error.
    EXPECT_EQ(run.status, 0) << environment;
    EXPECT_THAT(run.err, StartsWith("error: no data folder for the player's profile (")) << environment;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << environment << ": " << run.err;
    EXPECT_EQ(run.Report()["errors"], 1) << environment;
  }
}

TEST(GameCommandLineTest, MissingProjectFileExitsOne) {
  // The folder exists but is empty, so --assets itself is a valid argument and the failure is one
  // of content: status 1, where a folder that does not exist gives 2.
  const auto empty = std::filesystem::temp_directory_path() / ("game_cli_empty_" + std::to_string(::getpid()));
  std::filesystem::create_directories(empty);
  const GameRun run = RunGame("--headless --frames 1 --assets " + empty.string());
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.err, HasSubstr("project.json: cannot be read"));
  // Reached even when a check above fails, because EXPECT does not leave the test as ASSERT would.
  std::filesystem::remove_all(empty);
}

}  // namespace
