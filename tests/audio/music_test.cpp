/*
 * Checks how the sound controller starts, fades, mutes, repeats and picks its music. A test sets
 * the profile's volume, creates the controller, which reads that volume and starts the menu list,
 * and then steps simulated playback in frames of 1/16 s while it reads the music source and the
 * play counts. The profile has to be set before creation when the first track matters; a later
 * change reaches the controller through UpdateVolume. Time scale and profile are shared static
 * state, so a test must not rely on what an earlier one left there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "audio/sound_controller.h"
#include "audio/sound_test_support.h"
#include "core/b.h"
#include "core/player_profile.h"
#include "platform/time/random.h"
#include "platform/time/time.h"

namespace {

using game::PlayerProfile;
using game::SoundController;

class MusicTest : public test::SoundControllerTest {
 protected:
  // Some tests end while paused. The time scale is static and would otherwise stay 0 for the next
  // test.
  ~MusicTest() override { engine::Time::SetTimeScale(1.0f); }
  const SoundController::PlayList& Menu() const { return game::B::Sound()->Music(); }
  // Created muted, so that no menu track plays; `list` waits for the music volume.
  SoundController& MutedWith(const SoundController::PlayList& list) {
    // Must come before MakeController, since creation reads the profile and would start a menu
    // track at any audible volume.
    PlayerProfile::SetMusicVolume(0.0f);
    SoundController& controller = MakeController();
    // The controller hands back this same address from MusicPlayList, so the list has to stay
    // alive while frames are stepped.
    controller.SetMusicPlayList(&list);
    return controller;
  }
  void SetMusicVolume(float volume) {
    PlayerProfile::SetMusicVolume(volume);
    SoundController::Instance()->UpdateVolume();
  }
};

// 1/16 has an exact binary form, so sums of frames are exact and playback times can be compared
// with EXPECT_EQ.
constexpr float kFrame = 1.0f / 16.0f;

TEST_F(MusicTest, TheMenuListStartsAtCreationAndAskingForItAgainChangesNothing) {
  PlayerProfile::SetMusicVolume(0.5f);
  SoundController& controller = MakeController();
  EXPECT_EQ(controller.MusicPlayList(), &Menu());
  EXPECT_TRUE(music_->IsPlaying());
  EXPECT_EQ(music_->Clip(), Menu()[0]);
  EXPECT_FLOAT_EQ(music_->Volume(), 0.5f);
  EXPECT_FALSE(music_->loop);

  Step(8);
  controller.SetMusicPlayList(&Menu());  // the same level loaded again
  Step(8);
  // 8 + 8 frames of 1/16 s make 1 s. Had the second call restarted the track, this would be 0.5
  // and the play count 2.
  EXPECT_EQ(music_->Time(), 1.0);
  EXPECT_EQ(Plays("menu_theme"), 1);
  EXPECT_FLOAT_EQ(music_->Volume(), 0.5f);
}

TEST_F(MusicTest, AnotherListFadesTheTrackOutInGameTimeThenStartsOneOfItsClipsAtTheMusicVolume) {
  PlayerProfile::SetMusicVolume(0.6f);
  SoundController& controller = MakeController();
  Step();
  const SoundController::PlayList level{Clip("level_a", 1.0f), Clip("level_b", 1.0f)};
  controller.SetMusicPlayList(&level);
  // The call itself takes the first fade step of 1/16, from 0.6 to 0.5375, without waiting for the
  // next frame.
  EXPECT_NEAR(music_->Volume(), 0.6f - kFrame, 1e-6);
  Step(3);
  EXPECT_NEAR(music_->Volume(), 0.6f - 4 * kFrame, 1e-6);

  engine::Time::SetTimeScale(0.0f);  // paused: the fade holds, the track plays on
  Step(5);
  EXPECT_NEAR(music_->Volume(), 0.6f - 4 * kFrame, 1e-6);
  engine::Time::SetTimeScale(1.0f);

  // 0.35 is left and each frame takes 0.0625, so the sixth frame reaches 0 and is held there
  // instead of going negative. The old clip still plays at that point; the frame after it brings
  // the new one.
  Step(6);
  EXPECT_EQ(music_->Volume(), 0.0f);
  EXPECT_EQ(music_->Clip(), Menu()[0]);
  EXPECT_TRUE(music_->IsPlaying());
  Step();
  EXPECT_THAT(level, testing::Contains(music_->Clip()));
  EXPECT_TRUE(music_->IsPlaying());
  EXPECT_EQ(music_->Time(), kFrame);  // started in that frame
  EXPECT_FLOAT_EQ(music_->Volume(), 0.6f);
}

TEST_F(MusicTest, MusicFollowsTheProfilesVolumeAndStopsAtOnceWhenMuted) {
  SoundController& controller = MutedWith(Menu());
  EXPECT_TRUE(controller.MuteMusic());
  // 40 frames are 2.5 s, longer than the 2 s between two checks for a finished track, so a check
  // has passed without starting anything.
  Step(40);
  EXPECT_FALSE(music_->IsPlaying());

  SetMusicVolume(0.8f);  // the settings window's slider
  EXPECT_FALSE(controller.MuteMusic());
  EXPECT_TRUE(music_->IsPlaying());
  EXPECT_EQ(music_->Clip(), Menu()[0]);
  EXPECT_FLOAT_EQ(music_->Volume(), 0.8f);

  Step(4);
  SetMusicVolume(0.3f);
  EXPECT_FLOAT_EQ(music_->Volume(), 0.3f);
  EXPECT_EQ(music_->Time(), 0.25);

  SetMusicVolume(0.0f);
  EXPECT_FALSE(music_->IsPlaying());
  SetMusicVolume(0.3f);
  EXPECT_TRUE(music_->IsPlaying());
  // Unmuting begins a track anew instead of resuming it: the time is back at 0 and the clip counts
  // a second play.
  EXPECT_EQ(music_->Time(), 0.0);
  EXPECT_EQ(Plays("menu_theme"), 2);
}

TEST_F(MusicTest, AOneClipListRepeatsWithinTwoSecondsOfRealTimeAlsoWhilePaused) {
  const SoundController::PlayList one{Clip("loop", 0.25f)};
  MutedWith(one);
  EXPECT_EQ(Plays("loop"), 0);
  engine::Time::SetTimeScale(0.0f);
  SetMusicVolume(1.0f);
  EXPECT_EQ(Plays("loop"), 1);
  Step(4);
  EXPECT_FALSE(music_->IsPlaying());
  // The clip ends after 4 frames, and 4 + 27 = 31 frames are still short of the 32 that make 2 s,
  // so it has not been repeated yet.
  Step(27);
  EXPECT_EQ(Plays("loop"), 1);
  Step();  // 2 s after the start
  EXPECT_EQ(Plays("loop"), 2);
  EXPECT_TRUE(music_->IsPlaying());
}

TEST_F(MusicTest, TracksArePickedAtRandomFromTheWholeList) {
  const SoundController::PlayList three{Clip("a"), Clip("b"), Clip("c")};
  MutedWith(three);
  SetMusicVolume(1.0f);
  // Unmuting starts one track and every 32 frames, or 2 s, start another: 1 + 29 = 30. With equal
  // odds the chance that one of three clips is missing from 30 picks is about 1 in 64,000.
  Step(32 * 29);
  EXPECT_EQ(Plays("a") + Plays("b") + Plays("c"), 30);
  for (const char* name : {"a", "b", "c"}) EXPECT_GT(Plays(name), 0) << name;
}

TEST_F(MusicTest, AnEmptyListStopsNothingAndStartsNothing) {
  SoundController& controller = MakeController();
  const SoundController::PlayList none;
  controller.SetMusicPlayList(&none);
  // 2.5 s takes in a check for the next track, while the 8 s menu track is still playing.
  Step(40);
  EXPECT_EQ(controller.MusicPlayList(), &none);
  EXPECT_EQ(Plays("menu_theme"), 1);
  EXPECT_EQ(music_->Time(), 2.5);  // the menu track plays out, unfaded
  EXPECT_FLOAT_EQ(music_->Volume(), 1.0f);
}

}  // namespace

namespace {

TEST_F(MusicTest, PickingTracksLeavesTheGameplayRandomNumbersAlone) {
  // The run is seeded 0 and draws nothing while it sets up.
  const float unplayed = engine::RandomStream(0).Value();
  // Silent clips end at once, so every check picks another track.
  const SoundController::PlayList three{Clip("a"), Clip("b"), Clip("c")};
  MutedWith(three);
  SetMusicVolume(1.0f);
  Step(32 * 10);
  // Picks 2 s apart over 320 frames come to about 11. Without this check the test would also pass
  // if no track had been picked at all.
  ASSERT_GT(Plays("a") + Plays("b") + Plays("c"), 5);
  // Still the first value of the seed 0 sequence. A single draw from the shared generator for a
  // track would have moved it on.
  EXPECT_EQ(engine::Random::Value(), unplayed);
}

}  // namespace
