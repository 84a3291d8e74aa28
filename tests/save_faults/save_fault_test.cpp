// Every step of a profile save failing with a full disk, an I/O error or a
// refused permission, or the process killed at it: the profile on disk is
// always the old one or the new one, never broken, and a failed save is said.
// Each case runs for both saves of the game: the one at the end of a frame,
// written in the background, and the one on quitting, written at once.
#include <algorithm>
#include <filesystem>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/game_process.h"

namespace {

using test::GameRun;
using test::RunProgram;

class SaveFaultTest : public ::testing::Test {
 protected:
  std::filesystem::path Profile() const { return folder_.Path() / "profile.json"; }

  GameRun Save(const std::string& value, const std::string& fault = "") const {
    const std::string arguments = Profile().string() + " " + value + (quitting_ ? " quit" : "");
    std::string environment;
    if (!fault.empty())
      // The probe may carry the address sanitizer, whose runtime wants to come first.
      environment = "env LD_PRELOAD=" + std::string(SAVE_FAULT_SHIM) + " GAME_SAVE_FAULT=" + fault +
                    " GAME_SAVE_FAULT_PATH=" + folder_.Path().string() + " ASAN_OPTIONS=verify_asan_link_order=0";
    return RunProgram(SAVE_PROBE_BINARY, arguments, environment);
  }
  // The "Probe" value on disk; -1 when the profile is missing or was refused on loading.
  int Stored() const {
    const GameRun check = RunProgram(SAVE_PROBE_BINARY, Profile().string() + " check");
    return check.status == 0 ? std::stoi(check.out) : -1;
  }
  bool TemporaryLeft() const { return std::filesystem::exists(folder_.Path() / "profile.json.tmp"); }

  // Runs `body` for the save at the end of a frame, then for the one on quitting.
  template <class Body>
  void ForEachSave(Body body) {
    for (bool quitting : {false, true}) {
      SCOPED_TRACE(quitting ? "the save on quitting" : "the save at the end of a frame");
      quitting_ = quitting;
      body();
    }
  }

  test::TempFolder folder_{"save_fault"};
  bool quitting_ = false;
};

TEST_F(SaveFaultTest, AFailingStepKeepsTheOldProfileAndSaysSoInOneLine) {
  ForEachSave([&] {
    for (const char* step : {"open", "write", "flush", "rename"})
      for (const char* error : {"ENOSPC", "EIO", "EACCES"}) {
        const std::string fault = std::string(step) + ":" + error;
        SCOPED_TRACE(fault);
        ASSERT_EQ(Save("1").out, "written\n");
        const GameRun run = Save("2", fault);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, "kept in memory\n");
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_THAT(run.err, ::testing::HasSubstr("cannot be written"));
        EXPECT_EQ(Stored(), 1);
        EXPECT_FALSE(TemporaryLeft());
      }
  });
}

TEST_F(SaveFaultTest, AFolderThatCannotBeFlushedStillHasTheNewProfile) {
  ForEachSave([&] {
    for (const char* error : {"ENOSPC", "EIO", "EACCES"}) {
      SCOPED_TRACE(error);
      ASSERT_EQ(Save("1").out, "written\n");
      const GameRun run = Save("2", std::string("folder:") + error);
      EXPECT_EQ(run.status, 0);
      EXPECT_EQ(run.out, "written\n");
      EXPECT_EQ(run.err, "");
      EXPECT_EQ(Stored(), 2);
    }
  });
}

TEST_F(SaveFaultTest, AKillAtAnyStepLeavesTheOldOrTheNewProfileWhole) {
  ForEachSave([&] {
    const struct {
      const char* step;
      int stored;
    } cases[] = {{"open", 1}, {"write", 1}, {"flush", 1}, {"rename", 1}, {"folder", 2}};
    for (const auto& c : cases) {
      SCOPED_TRACE(c.step);
      ASSERT_EQ(Save("1").out, "written\n");
      const GameRun run = Save("2", std::string(c.step) + ":KILL");
      EXPECT_EQ(run.status, 128 + 9) << run.err;
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(Stored(), c.stored);
      // The next save replaces whatever the killed one left behind.
      EXPECT_EQ(Save("3").out, "written\n");
      EXPECT_EQ(Stored(), 3);
      EXPECT_FALSE(TemporaryLeft());
    }
  });
}

}  // namespace
