/*
 * Checks how sound effects share a fixed pool of sources: which source a new sound takes, how loud
 * it plays, and what happens when it is muted, stopped or lacks something. Calls go through static
 * functions that find the controller by its instance, and the outcome is read from the pool's
 * sources, the priority entries beside them and the play counts. Most tests step no frames, so a
 * started sound stays at time 0 and counts as just started. Sounds go to idle sources in pool
 * order, which is why tests can name the source by index.
 */
#include "audio/sound_controller.h"

#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "audio/sound_test_support.h"
#include "core/player_profile.h"
#include "platform/log.h"
#include "platform/objects/world.h"

namespace {

using game::AudioClipPreset;
using game::ClipPriority;
using game::PlayerProfile;
using game::SoundController;

class SoundEffectsTest : public test::SoundControllerTest {
 protected:
  // The pool busy with one 1 s sound per entry, in list order.
  void FillPool(const std::vector<ClipPriority>& priorities) {
    // With every source idle the sounds land in list order. Left playing, the old ones would
    // compete by priority and the order would be lost.
    StopPool();
    for (std::size_t i = 0; i < priorities.size(); ++i) {
      // The numbered names let a test see which sources kept their sound.
      const AudioClipPreset preset{Clip("busy" + std::to_string(i), 1.0f), priorities[i]};
      SoundController::PlaySound(&preset);
    }
  }
};

// On a busy pool the search goes in two stages: the first source with a lower priority wins, and
// without one the last source of equal priority does. If all are higher the sound is dropped. With
// Medium, Low, Low a Hight sound takes source 0, since Medium is already lower, though 1 and 2 are
// lower still.
TEST_F(SoundEffectsTest, ABusyPoolGivesANewSoundTheFirstLowerSourceElseTheLastEqualOneNeverAHigherOne) {
  SoundController& controller = MakeController();
  const engine::AudioClip* fresh = Clip("fresh");
  using P = ClipPriority;
  const struct Case {
    const char* name;
    std::vector<ClipPriority> busy;
    ClipPriority priority;
    int source;  // -1: dropped
  } cases[] = {
      {"the first lower one, not the lowest", {P::Medium, P::Low, P::Low}, P::Hight, 0},
      {"a lower one before an equal one", {P::Medium, P::Low, P::Medium}, P::Medium, 1},
      {"the last equal one", {P::Medium, P::Low, P::Low}, P::Low, 2},
      {"the last of all equal", {P::Hight, P::Hight, P::Hight}, P::Hight, 2},
      {"dropped under higher ones", {P::Hight, P::Hight, P::Hight}, P::Medium, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each list has three entries, one for every source of the default pool, so no idle source can
    // hide the priority rule.
    FillPool(c.busy);
    const int playsBefore = Plays("fresh");
    const AudioClipPreset preset{fresh, c.priority};
    SoundController::PlaySound(&preset);
    // FillPool has replaced the sound of the case before, so a dropped sound gives -1 here and not
    // an old position.
    EXPECT_EQ(StartedWith(fresh), c.source);
    EXPECT_EQ(Plays("fresh"), playsBefore + (c.source >= 0 ? 1 : 0));
    for (std::size_t i = 0; i < pool_.size(); ++i) {
      const bool taken = static_cast<int>(i) == c.source;
      // The entry takes over the new sound's priority just where the sound went; the others must
      // keep both priority and clip.
      EXPECT_EQ(controller.SoundsSource[i].Priority, taken ? c.priority : c.busy[i]) << i;
      if (!taken) {
        EXPECT_EQ(pool_[i]->Clip()->Name(), "busy" + std::to_string(i));
      }
    }
  }
}

TEST_F(SoundEffectsTest, EqualSoundsKeepReplacingTheSameSourceAndAnIdleSourceGoesFirstWhateverItLastPlayed) {
  SoundController& controller = MakeController();
  FillPool({ClipPriority::Medium, ClipPriority::Low, ClipPriority::Low});
  const AudioClipPreset first{Clip("first"), ClipPriority::Low};
  const AudioClipPreset second{Clip("second"), ClipPriority::Low};
  // Among equals the last source is taken, so this goes to 2, and the next sound replaces it there
  // while source 1 keeps playing.
  SoundController::PlaySound(&first);
  SoundController::PlaySound(&second);
  EXPECT_EQ(StartedWith(second.Clip), 2);
  EXPECT_EQ(pool_[1]->Clip()->Name(), "busy1");

  FillPool({ClipPriority::Hight, ClipPriority::Hight, ClipPriority::Hight});
  // Whether a source is idle is asked before priorities are compared. Otherwise the stale Hight
  // entry would make the Low sound be dropped.
  pool_[1]->Stop();  // its sound is over; the entry still says Hight
  EXPECT_EQ(controller.SoundsSource[1].Priority, ClipPriority::Hight);
  SoundController::PlaySound(&first);
  EXPECT_EQ(StartedWith(first.Clip), 1);
  EXPECT_EQ(controller.SoundsSource[1].Priority, ClipPriority::Low);
}

// The profile's volume is limited to 1 before the multiplication and the product to 0 to 1 after
// it. For 4 x 0.5 that gives 1 x 0.5 = 0.5; limiting the product alone would give 1.
TEST_F(SoundEffectsTest, TheSourceVolumeIsProfileTimesPresetTimesMultiplierLimitedToOne) {
  MakeController();
  const struct Case {
    float profile;
    float preset;
    float multiplier;
    float expected;
  } cases[] = {
      {1.0f, 0.5f, 3.0f, 1.0f},  // 1.5 is limited to 1
      {0.5f, 0.5f, 1.0f, 0.25f}, {0.5f, 0.25f, 2.0f, 0.25f},
      {4.0f, 0.5f, 1.0f, 0.5f},  // a hand-edited profile counts as full volume, not four times it
      {1.0f, 0.5f, -1.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.profile << " x " << c.preset << " x " << c.multiplier);
    // Frees source 0, the one each case reads.
    StopPool();
    PlayerProfile::SetSoundVolume(c.profile);
    SoundController::Instance()->UpdateVolume();
    const AudioClipPreset preset{Clip("beep"), ClipPriority::Low, c.preset};
    SoundController::PlaySound(&preset, c.multiplier);
    EXPECT_FLOAT_EQ(pool_[0]->Volume(), c.expected);
  }
  // The same call without a multiplier: 0.5 x 0.5 = 0.25, as if the multiplier were 1.
  StopPool();
  PlayerProfile::SetSoundVolume(0.5f);
  SoundController::Instance()->UpdateVolume();
  const AudioClipPreset preset{Clip("beep"), ClipPriority::Low, 0.5f};
  SoundController::PlaySound(&preset);  // the preset's own volume
  EXPECT_FLOAT_EQ(pool_[0]->Volume(), 0.25f);
}

TEST_F(SoundEffectsTest, SoundVolumeZeroMutesBothPlayingAndStopping) {
  SoundController& controller = MakeController();
  const AudioClipPreset beep{Clip("beep"), ClipPriority::Low};
  SoundController::PlaySound(&beep);
  ASSERT_TRUE(pool_[0]->IsPlaying());

  PlayerProfile::SetSoundVolume(0.0f);
  // Muting does not cut off a sound that is already playing; it makes later play and stop calls do
  // nothing.
  controller.UpdateVolume();
  EXPECT_TRUE(controller.MuteSound());
  SoundController::PlaySound(&beep);
  EXPECT_EQ(Plays("beep"), 1);
  SoundController::StopSound(&beep);
  EXPECT_TRUE(pool_[0]->IsPlaying());

  // Zero within the platform's float tolerance.
  for (float volume : {std::numeric_limits<float>::denorm_min(), 0.000001f}) {
    PlayerProfile::SetSoundVolume(volume);
    controller.UpdateVolume();
    // The limit is exclusive: the smallest positive float counts as zero, while 0.000001 itself is
    // still audible.
    EXPECT_EQ(controller.MuteSound(), volume < 0.000001f) << volume;
  }
}

TEST_F(SoundEffectsTest, StopSoundStopsOnlyTheFirstSourcePlayingTheClip) {
  MakeController();
  const AudioClipPreset shot{Clip("shot", 1.0f), ClipPriority::Low};
  const AudioClipPreset other{Clip("other", 1.0f), ClipPriority::Low};
  SoundController::PlaySound(&shot);
  SoundController::PlaySound(&shot);
  SoundController::PlaySound(&other);
  // Both shots play the same clip, on sources 0 and 1. One call ends the one on 0, so a second
  // sound of that clip needs a call of its own.
  SoundController::StopSound(&shot);
  EXPECT_FALSE(pool_[0]->IsPlaying());
  EXPECT_TRUE(pool_[1]->IsPlaying());
  EXPECT_TRUE(pool_[2]->IsPlaying());
  SoundController::StopSound(&other);
  EXPECT_TRUE(pool_[1]->IsPlaying());
  EXPECT_FALSE(pool_[2]->IsPlaying());
}

TEST_F(SoundEffectsTest, WithoutAControllerEveryCallLogsAndDoesNothing) {
  const AudioClipPreset beep{Clip("beep"), ClipPriority::Low};
  // Three calls, so three error lines are expected each time.
  auto callAll = [&] {
    SoundController::PlaySound(&beep);
    SoundController::PlaySound(&beep, 2.0f);
    SoundController::StopSound(&beep);
  };
  {
    engine::LogCapture log;
    callAll();
    EXPECT_THAT(log.Messages(engine::LogLevel::Error), testing::Each(std::string("SoundController not initialized")));
    // Each() also passes on an empty list, so the count is what proves that the errors were
    // logged.
    EXPECT_EQ(log.Messages(engine::LogLevel::Error).size(), 3u);
  }
  SoundController& controller = MakeController();
  engine::Destroy(controller);
  // The frame completes the destruction. After it the static functions must find no instance, as
  // before the first controller was made.
  Step();
  engine::LogCapture log;
  callAll();
  EXPECT_EQ(log.Messages(engine::LogLevel::Error).size(), 3u);
  EXPECT_EQ(Plays("beep"), 0);
}

TEST_F(SoundEffectsTest, AMissingPresetOrClipIsIgnoredAndCutsNothingOff) {
  SoundController& controller = MakeController();
  FillPool({ClipPriority::Low, ClipPriority::Low, ClipPriority::Low});
  engine::LogCapture log;
  const AudioClipPreset* missing = nullptr;
  SoundController::PlaySound(missing);
  SoundController::StopSound(missing);
  // Hight over a pool of Low sounds would take source 0, so this shows that the missing clip is
  // noticed before a source is chosen and its sound cut off.
  const AudioClipPreset silent{nullptr, ClipPriority::Hight};
  SoundController::PlaySound(&silent);
  // Not a line of any level: a missing preset or clip is a normal case, unlike a missing
  // controller.
  EXPECT_TRUE(log.Entries().empty());
  for (std::size_t i = 0; i < pool_.size(); ++i) {
    EXPECT_TRUE(pool_[i]->IsPlaying()) << i;
    EXPECT_EQ(controller.SoundsSource[i].Priority, ClipPriority::Low) << i;
  }
}

// Built by hand, because MakeController fills in every source.
TEST_F(SoundEffectsTest, AMissingSourceIsReportedAtCreationAndLeftOutOfThePool) {
  engine::LogCapture log;
  engine::AudioSource& only = engine::GameObject::Create("Effect").AddComponent<engine::AudioSource>();
  engine::GameObject& object = engine::GameObject::Create("SoundController");
  object.SetActive(false);
  auto& controller = object.AddComponent<SoundController>();
  // Entry 0 has no source. The error names it by its place in this list, and the pool is left with
  // the one real source.
  controller.SoundsSource = {{nullptr, ClipPriority::Low}, {&only, ClipPriority::Low}};
  object.SetActive(true);
  EXPECT_THAT(log.Messages(engine::LogLevel::Error),
              testing::ElementsAre("SoundController has no MusicSource; the music stays silent",
                                   "SoundController: SoundsSource 0 has no Source and is left out"));
  const AudioClipPreset beep{Clip("beep"), ClipPriority::Low};
  SoundController::PlaySound(&beep);
  // The pool now has a single source, so the second beep replaces the first as its equal and both
  // count as plays.
  SoundController::PlaySound(&beep);
  EXPECT_TRUE(only.IsPlaying());
  EXPECT_EQ(Plays("beep"), 2);
}

}  // namespace
