/*
 * Checks how profile values reach the key-value store: the key each setter forms, the number it
 * writes and the default a getter gives for a missing key. Many checks read the raw store, since a
 * setter and getter that changed their key together would still agree while losing saved values.
 * Setting the input type also calls its subscribers, in the order they subscribed.
 */
#include "core/player_profile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/runtime_fixture.h"

using game::ActionKey;
using game::InputType;
using game::PlayerProfile;
using ::testing::ElementsAre;

namespace {

class PlayerProfileTest : public test::RuntimeTest {
 protected:
  // The subscriber list outlives the test, and the lambdas hold references to the test's locals;
  // clearing it keeps a later SetInputType from calling them.
  ~PlayerProfileTest() override { PlayerProfile::OnSetInputType().Clear(); }
  engine::KeyValueStore& Store() { return Runtime().GetStore(); }
};

TEST_F(PlayerProfileTest, InputTypeDefaultsToTheSettingsAndTellsSubscribersAfterStoring) {
  EXPECT_EQ(PlayerProfile::GetInputType(), InputType::GamePad);  // the fixture settings' default
  PlayerProfile::SetInputType(InputType::TouchScreen);           // nobody listens: just stored
  EXPECT_EQ(Store().GetInt("InputType", -1), 2);

  std::vector<std::string> calls;
  PlayerProfile::OnSetInputType().Subscribe([&](InputType t) {
    // Reading the store inside the callback proves the order: it sees the new 0, not the 2 stored
    // before.
    calls.push_back("first saw stored " + std::to_string(Store().GetInt("InputType", -1)) + " got " +
                    std::to_string(static_cast<int>(t)));
  });
  PlayerProfile::OnSetInputType().Subscribe([&](InputType) { calls.push_back("second"); });
  PlayerProfile::SetInputType(InputType::KeyboardAndMouse);
  EXPECT_THAT(calls, ElementsAre("first saw stored 0 got 0", "second"));
}

TEST_F(PlayerProfileTest, KeysAreFormedFromTheirParts) {
  PlayerProfile::SetLevelIsCompleted("level1");
  EXPECT_EQ(Store().GetInt("level1_Completed", -1), 1);
  EXPECT_TRUE(PlayerProfile::GetLevelIsCompleted("level1"));
  PlayerProfile::SetLevelIsCompleted("level1", false);
  EXPECT_EQ(Store().GetInt("level1_Completed", -1), 0);
  EXPECT_FALSE(PlayerProfile::GetLevelIsCompleted("level1"));
  // A 7 counts as completed too, so the getter does not insist on the 1 that the setter writes.
  Store().SetInt("level2_Completed", 7);
  EXPECT_TRUE(PlayerProfile::GetLevelIsCompleted("level2"));

  EXPECT_EQ(PlayerProfile::GetKeyBoard(ActionKey::Jump, 32), 32);
  // The prefix must match the stored text letter for letter; with any other spelling this check
  // would pass without testing anything.
  EXPECT_FALSE(Store().HasKey("KeyBoadrd_Jump"));  // a default is not stored
  PlayerProfile::SetKeyBoard(ActionKey::Shot, 323);
  PlayerProfile::SetGamePad(ActionKey::Interaction, 331);
  EXPECT_EQ(Store().GetInt("KeyBoadrd_Shot", 0), 323);
  EXPECT_EQ(Store().GetInt("GamePad_Interaction", 0), 331);
  EXPECT_EQ(PlayerProfile::GetGamePad(ActionKey::Interaction, 0), 331);

  EXPECT_FLOAT_EQ(PlayerProfile::SoundVolume(), 1.0f);
  PlayerProfile::SetMusicVolume(0.25f);
  EXPECT_FLOAT_EQ(Store().GetFloat("MusicVolume", 0), 0.25f);
}

}  // namespace
