/*
 * Checks which of the levels A to F count as unlocked for a given set of completed ones, and how
 * completion is recorded. MarkAsCompleted writes to the runtime's store and the unlock rule reads
 * from it, so clearing the store resets the levels between cases. Two tests cover presets whose
 * place in the list cannot be resolved: they count as open, but an error is logged.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "flow/flow_test_support.h"
#include "platform/log.h"

namespace {

class LevelPresetTest : public test::FlowTest {};

TEST_F(LevelPresetTest, LevelsOpenByTheirRuleAsTheRecordsComeIn) {
  const struct Case {
    const char* completed;  // levels marked completed
    const char* unlocked;   // A..F, '.' for a locked one
  } cases[] = {
      {"", "A...EF"},  {"A", "AB..EF"}, {"AB", "ABCDEF"}, {"B", "A.CDEF"},  // B's record opens C and D, not B itself
      {"C", "A...EF"},  // D waits for B, not for the level before it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("completed: ") + c.completed);
    // The cases share one runtime, so records left by the case before would open levels in this
    // one.
    Runtime().GetStore().DeleteAll();
    for (const char* l = c.completed; *l; ++l) Level(*l).MarkAsCompleted();
    std::string unlocked;
    for (char l = 'A'; l <= 'F'; ++l) unlocked += Level(l).LevelIsUnlocked() ? l : '.';
    EXPECT_EQ(unlocked, c.unlocked);
  }
}

TEST_F(LevelPresetTest, CompletionIsStoredUnderTheSceneNameAndReadBack) {
  EXPECT_FALSE(Level('B').LevelIsCompleted());
  Level('B').MarkAsCompleted();
  EXPECT_EQ(Runtime().GetStore().GetInt("level_b_Completed"), 1);
  EXPECT_TRUE(Level('B').LevelIsCompleted());
  EXPECT_FALSE(Level('A').LevelIsCompleted());
}

TEST_F(LevelPresetTest, AnUnlockPositionOutsideTheListIsReportedAndTheFirstLevelIsOpenWithoutAWord) {
  engine::LogCapture log;
  EXPECT_TRUE(Level('A').LevelIsUnlocked());
  EXPECT_TRUE(log.Entries().empty());

  EXPECT_TRUE(Level('E').LevelIsUnlocked());
  // E is open like A, yet its lookup fails and logs one error that ends in index:9.
  ASSERT_EQ(log.Messages(engine::LogLevel::Error).size(), 1u);
  EXPECT_THAT(log.Messages(engine::LogLevel::Error)[0],
              testing::AllOf(testing::StartsWith("ArgumentOutOfRangeException listType:"),
                             testing::HasSubstr("LevelPreset"), testing::EndsWith(", index:9")));
}

TEST_F(LevelPresetTest, APresetOutsideTheListHasNoLevelBeforeItAndCountsAsOpen) {
  const LevelPreset stray = Level('B');  // equal to B, but not B's record
  engine::LogCapture log;
  // With nothing completed the listed B is locked, so this true can only come from the copy not
  // being found in the list.
  EXPECT_TRUE(stray.LevelIsUnlocked());
  EXPECT_EQ(log.Messages(engine::LogLevel::Error).size(), 1u);
}

}  // namespace
