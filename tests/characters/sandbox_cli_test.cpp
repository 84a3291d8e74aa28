// The real program in the Sandbox: scripted keys move and jump the player's
// character and fire its pistol, as the report line shows.
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace {

// Starts the built game as a separate process for each run, feeds it a JSON script of key and
// mouse events by frame number, and parses what it prints as one JSON report. Tests mostly compare
// two runs that differ only in the keys pressed, so the scene's own start values need not be
// written down here. The scripts release their keys well before the last frame where the figure
// has to be at rest.
class SandboxCommandLineTest : public ::testing::Test {
 protected:
  // The process id keeps test programs running at the same time out of each other's folder.
  SandboxCommandLineTest()
      : dir_(std::filesystem::temp_directory_path() / ("sandbox_cli_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(dir_);
  }
  ~SandboxCommandLineTest() override { std::filesystem::remove_all(dir_); }

  // The report line of a headless run of `frames` frames with `script` as input.
  nlohmann::json Run(const std::string& script, int frames) {
    const auto input = dir_ / "input.json";
    // The unnamed stream is closed at the end of this statement, so the script is fully on disk
    // before the game starts.
    std::ofstream(input) << script;
    // Only standard output is read back; standard error is dropped to keep it out of the test's
    // own output.
    const std::string command = std::string(GAME_BINARY) + " --headless --scene Sandbox --profile-dir " +
                                dir_.string() + " --input " + input.string() + " --frames " + std::to_string(frames) +
                                " 2>/dev/null";
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return nullptr;
    std::array<char, 4096> buffer;
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
    EXPECT_EQ(::pclose(pipe), 0) << out;
    // With exceptions off, output that is not JSON gives a discarded value instead of a throw.
    return nlohmann::json::parse(out, nullptr, false);
  }

  std::filesystem::path dir_;
};

// The pointer sits to the right of the character, so it faces right.
constexpr const char* kHoldD = R"([{"frame": 1, "mouse": [1200, 300], "down": "D"}, {"frame": 61, "up": "D"}])";

TEST_F(SandboxCommandLineTest, HoldingDMovesTheCharacterRightAndKeepsItOnTheGround) {
  // The baseline has the same pointer and length but no key, so the difference in x comes from D
  // alone.
  const nlohmann::json standing = Run(R"([{"frame": 1, "mouse": [1200, 300]}])", 90);
  const nlohmann::json moved = Run(kHoldD, 90);
  ASSERT_TRUE(standing["player"].is_object()) << standing;
  ASSERT_TRUE(moved["player"].is_object()) << moved;
  EXPECT_EQ(moved["errors"], 0);
  EXPECT_GT(moved["player"]["x"].get<double>(), standing["player"]["x"].get<double>() + 2.0);
  EXPECT_EQ(moved["player"]["in_air"], false);
  EXPECT_NEAR(moved["player"]["y"].get<double>(), standing["player"]["y"].get<double>(), 0.05);
  EXPECT_EQ(moved["player"]["direction"], 1);
  EXPECT_EQ(moved["player"]["health"], 100.0);
  // value() supplies 0 for a clip missing from the report, where [] on a const object needs the
  // key to exist.
  EXPECT_GT(moved["sounds"].value("step1", 0), 0);
}

TEST_F(SandboxCommandLineTest, SpaceInTheAirDoesNotJumpAgain) {
  const std::string once =
      R"([{"frame": 1, "mouse": [1200, 300]}, {"frame": 20, "down": "Space"}, {"frame": 21, "up": "Space"}])";
  const std::string twice =
      R"([{"frame": 1, "mouse": [1200, 300]}, {"frame": 20, "down": "Space"}, {"frame": 21, "up": "Space"},
                                {"frame": 30, "down": "Space"}, {"frame": 31, "up": "Space"}])";
  // Ends ten frames after the press, at the frame where the second script presses again, to show
  // that this press really falls in the air.
  const nlohmann::json airborne = Run(once, 30);
  ASSERT_TRUE(airborne["player"].is_object()) << airborne;
  EXPECT_EQ(airborne["player"]["in_air"], true);
  EXPECT_GT(airborne["player"]["y"].get<double>(), 0.5);

  // Long enough to land, and equally long for both scripts, as their final states are compared by
  // hash.
  const nlohmann::json landedOnce = Run(once, 120);
  const nlohmann::json landedTwice = Run(twice, 120);
  EXPECT_EQ(landedTwice["sounds"]["jump"], 1);
  EXPECT_EQ(landedTwice["player"]["in_air"], false);
  // The second press changed nothing at all.
  EXPECT_EQ(landedTwice["state_hash"], landedOnce["state_hash"]);
}

TEST_F(SandboxCommandLineTest, FivePressesFireThePistolFiveTimes) {
  // Presses fall on frames 10, 30, 50, 70 and 90, each released one frame later. At 60 frames a
  // second the gap of 20 frames is 0.33 s, longer than the pistol needs.
  std::string presses = R"([{"frame": 1, "mouse": [1200, 300]})";
  // The pistol is ready again 0.25 s after a shot.
  for (int i = 0; i < 5; ++i)
    presses += ", {\"frame\": " + std::to_string(10 + 20 * i) + R"(, "down": "Mouse0"}, {"frame": )" +
               std::to_string(11 + 20 * i) + R"(, "up": "Mouse0"})";
  presses += "]";
  const nlohmann::json idle = Run(R"([{"frame": 1, "mouse": [1200, 300]}])", 120);
  const nlohmann::json fired = Run(presses, 120);
  ASSERT_TRUE(fired["player"].is_object()) << fired;
  EXPECT_EQ(fired["errors"], 0);
  EXPECT_EQ(fired["player"]["weapon"], "Pistol");
  EXPECT_EQ(fired["sounds"].value("shot_pistol", 0), 5);
  EXPECT_EQ(idle["sounds"].value("shot_pistol", 0), 0);
  EXPECT_EQ(fired["player"]["magazine"].get<int>(), idle["player"]["magazine"].get<int>() - 5);
  // An unchanged reserve shows that no reload refilled the magazine, which would upset the count
  // of five.
  EXPECT_EQ(fired["player"]["reserve"], idle["player"]["reserve"]);
}

// Up the step by the left wall, then across onto the raised platform where the
// blade and the second target are.
TEST_F(SandboxCommandLineTest, TheRaisedPlatformIsReachedFromTheStepByTheWall) {
  // A with a jump at frame 4 leads left onto the step; D from frame 60 with a jump at 74 leads
  // back across. The last 41 frames have no key down, so the figure can settle.
  const nlohmann::json report = Run(R"([{"frame": 1, "mouse": [1200, 300], "down": "A"}, {"frame": 4, "down": "Space"},
      {"frame": 6, "up": "Space"}, {"frame": 34, "up": "A"}, {"frame": 60, "down": "D"}, {"frame": 74, "down": "Space"},
      {"frame": 76, "up": "Space"}, {"frame": 99, "up": "D"}])",
                                    140);
  ASSERT_TRUE(report["player"].is_object()) << report;
  // Without this the height could be that of a jump just passing 1.7.
  EXPECT_EQ(report["player"]["in_air"], false);
  EXPECT_NEAR(report["player"]["y"].get<double>(), 1.7, 0.05) << "standing on the platform";
  EXPECT_GT(report["player"]["x"].get<double>(), -4.5);
}

}  // namespace
