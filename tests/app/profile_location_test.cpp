// Without --profile-dir the profile lives in the user's data folder under the
// game's name, and one that earlier builds kept elsewhere comes along.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/game_process.h"

namespace {

namespace fs = std::filesystem;

class ProfileLocationTest : public ::testing::Test {
 protected:
  // The game is a child process and inherits this variable, so it looks for its data folder inside
  // the temporary one and leaves the user's own profile alone.
  void SetUp() override { ::setenv("XDG_DATA_HOME", data_.Path().c_str(), 1); }
  void TearDown() override { ::unsetenv("XDG_DATA_HOME"); }

  nlohmann::json Read(const fs::path& file) const {
    std::ifstream in(file);
    // With exceptions off, a missing or malformed file yields a discarded value instead of
    // throwing here.
    return nlohmann::json::parse(in, nullptr, false);
  }

  // The framework creates a new fixture object for each test, so no profile carries over from one
  // to the next.
  test::TempFolder data_{"profile_location"};
};

TEST_F(ProfileLocationTest, AProfileKeptWhereEarlierBuildsKeptItMovesIntoTheGamesFolder) {
  const fs::path earlier = data_.Path() / "sideview" / "game";
  fs::create_directories(earlier);
  // Holds a whole number and a fraction, so the checks below show that both survive the move.
  std::ofstream(earlier / "profile.json") << R"({"format": 1, "values": {"level1_Completed": 1, "MusicVolume": 0.25}})";

  const test::GameRun run = test::RunGame("--headless --frames 2");
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json profile = Read(data_.Path() / "brassfall" / "profile.json");
  EXPECT_EQ(profile["values"]["level1_Completed"], 1) << profile.dump();
  EXPECT_EQ(profile["values"]["MusicVolume"], 0.25) << profile.dump();
  // Moved, not copied: a leftover would be a second profile that no longer follows the game.
  EXPECT_FALSE(fs::exists(earlier / "profile.json"));
}

TEST_F(ProfileLocationTest, AProfileInTheGamesFolderIsNeverReplacedByAnEarlierOne) {
  fs::create_directories(data_.Path() / "sideview" / "game");
  fs::create_directories(data_.Path() / "brassfall");
  std::ofstream(data_.Path() / "sideview" / "game" / "profile.json")
      << R"({"format": 1, "values": {"CharacterNo": 2}})";
  // The two profiles differ in CharacterNo, 2 in the earlier place and 1 here, so the value read
  // back tells which one won.
  std::ofstream(data_.Path() / "brassfall" / "profile.json") << R"({"format": 1, "values": {"CharacterNo": 1}})";

  const test::GameRun run = test::RunGame("--headless --frames 2");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Read(data_.Path() / "brassfall" / "profile.json")["values"]["CharacterNo"], 1);
  // The earlier file is left where it was, since deleting it would lose progress that was never
  // taken over.
  EXPECT_TRUE(fs::exists(data_.Path() / "sideview" / "game" / "profile.json"));
}

}  // namespace
