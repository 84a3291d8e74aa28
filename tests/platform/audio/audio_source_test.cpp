/*
 * Drives audio sources through a headless runtime and checks when they start, stop, restart and
 * report their time. The fixture writes silent WAV files, loads them as clips and advances the
 * simulation in steps of 1/16 s, so a 0.25 s clip lasts four steps. The outcome is read from the
 * source itself or, for voices and play counts, from the audio system behind it.
 */
#include "platform/audio/audio_source.h"

#include <functional>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/audio_test_support.h"
#include "platform/log.h"
#include "platform/objects/game_object.h"
#include "platform/objects/instantiate.h"
#include "platform/objects/world.h"
#include "platform/time/time.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::GameObject;

class AudioSourceTest : public test::AudioTest {
 protected:
  // 0.25 s: four frames of the fixture.
  const AudioClip& QuarterSecond(const std::string& name = "beep.wav") {
    // The default layout holds 2000 sample frames at 8000 per second, which makes 0.25 s. Another
    // name writes another file, which the tests that change clips rely on.
    return *Runtime().GetResources().LoadPath<AudioClip>(WriteSound(name, test::WavBytes({})));
  }
  AudioSource& MakeSource(const AudioClip* clip, engine::Transform* parent = nullptr) {
    AudioSource& source = GameObject::Create("Speaker", parent).AddComponent<AudioSource>();
    source.SetClip(clip);
    return source;
  }
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthOfRealTimeAlsoWhileThePauseHoldsGameTime) {
  // At a time scale of 0 game time stands still, so the second round passes only if the source
  // counts real seconds.
  for (float timeScale : {1.0f, 0.0f}) {
    SCOPED_TRACE(timeScale);
    engine::Time::SetTimeScale(timeScale);
    AudioSource& source = MakeSource(&QuarterSecond());
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0);
    Step(3);
    EXPECT_TRUE(source.IsPlaying());
    // Three steps are 3/16 = 0.1875 s, exact in binary, so plain equality holds. The fourth step
    // reaches 0.25 s, which ends the sound and puts the time back to 0.
    EXPECT_EQ(source.Time(), 0.1875);
    Step();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0);
  }
}

TEST_F(AudioSourceTest, ALoopPlaysOnUntilStopped) {
  AudioSource& source = MakeSource(&QuarterSecond());
  source.loop = true;
  source.Play();
  Step(10);
  EXPECT_TRUE(source.IsPlaying());
  // Ten steps are 0.625 s: two full rounds of 0.25 s, then 0.125 s into the third.
  EXPECT_EQ(source.Time(), 0.125);
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(source.Time(), 0.0);
  Step();
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PlayingAgainStartsOverAndAnotherClipStopsIt) {
  AudioSource& source = MakeSource(&QuarterSecond());
  source.Play();
  Step(3);
  source.Play();
  EXPECT_EQ(source.Time(), 0.0);
  // Six steps have now passed since the first Play, more than the clip's four, so the sound can
  // still be running only if the second Play began from the start.
  Step(3);
  EXPECT_TRUE(source.IsPlaying());
  Step();
  EXPECT_FALSE(source.IsPlaying());

  source.Play();
  source.SetClip(&QuarterSecond("other.wav"));
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, SourcesPlayTogetherEachOnItsOwnVoice) {
  const AudioClip& clip = QuarterSecond();
  AudioSource& first = MakeSource(&clip);
  AudioSource& second = MakeSource(&clip);
  first.Play();
  Step(2);
  second.Play();
  // Four steps after its start the first source is over, while the second, started two steps
  // later, has two steps left.
  Step(2);
  EXPECT_FALSE(first.IsPlaying());
  EXPECT_TRUE(second.IsPlaying());
}

TEST_F(AudioSourceTest, VolumeIsLimitedToZeroToOne) {
  AudioSource& source = MakeSource(&QuarterSecond());
  for (auto [asked, kept] : {std::pair{-0.5f, 0.0f}, {0.3f, 0.3f}, {1.7f, 1.0f}, {1.0f, 1.0f}}) {
    source.SetVolume(asked);
    EXPECT_EQ(source.Volume(), kept) << asked;
  }
}

TEST_F(AudioSourceTest, FromAFileTheVolumeIsLimitedAndPlayOnEnableStarts) {
  WriteSound("siren.wav", test::WavBytes({}));
  const engine::Template* siren = Runtime().GetResources().LoadTemplate("templates/audio_source.json");
  ASSERT_NE(siren, nullptr);
  AudioSource& source = *engine::Instantiate(*siren).GetComponent<AudioSource>();
  EXPECT_EQ(source.Volume(), 1.0f);
  EXPECT_TRUE(source.loop);
  ASSERT_NE(source.Clip(), nullptr);
  EXPECT_EQ(source.Clip()->Length(), 0.25);
  EXPECT_TRUE(source.IsPlaying());
  // Eight steps are 0.5 s, twice the clip's length, so the source must have looped to be playing
  // still.
  Step(8);
  EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioSourceTest, StopsWhenItsObjectGoesAwayAndCannotPlayWhileDisabled) {
  const std::map<std::string, std::function<void(AudioSource&)>> silencers = {
      {"object deactivated", [](AudioSource& s) { s.GetGameObject().SetActive(false); }},
      {"parent deactivated", [](AudioSource& s) { s.GetGameObject().Parent()->SetActive(false); }},
      {"source disabled", [](AudioSource& s) { s.SetEnabled(false); }},
  };
  for (const auto& [what, silence] : silencers) {
    SCOPED_TRACE(what);
    AudioSource& source = MakeSource(&QuarterSecond(), &GameObject::Create("Parent").GetTransform());
    source.loop = true;
    source.Play();
    // No frame runs between this and the check, so the sound has to stop at once. Looping rules
    // out that the clip simply ended.
    silence(source);
    EXPECT_FALSE(source.IsPlaying());

    // Capturing starts after the silencing, so the message found below comes from the refused
    // Play.
    engine::LogCapture log;
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(log.Contains("Cannot play a disabled audio source"));
  }
}

TEST_F(AudioSourceTest, ADestroyedSourceFallsSilentAndGivesItsVoiceBack) {
  const AudioClip& clip = QuarterSecond();
  AudioSource& doomed = MakeSource(&clip);
  doomed.loop = true;
  doomed.Play();
  const int voice = 0;  // the first of a new run
  ASSERT_TRUE(Audio().IsPlaying(voice));
  engine::Destroy(doomed.GetGameObject());
  // From here on the voice is asked for by number, because the reference to the destroyed source
  // must not be used any more.
  Step();
  EXPECT_FALSE(Audio().IsPlaying(voice));

  MakeSource(&clip).Play();
  // Had voice 0 not been given back, the new source would play on another number and this would
  // fail.
  EXPECT_TRUE(Audio().IsPlaying(voice));
}

TEST_F(AudioSourceTest, CountsEveryPlayByClipNameSilentOnesToo) {
  engine::LogCapture log;
  AudioSource& source = MakeSource(&QuarterSecond("jump.wav"));
  source.Play();
  source.Play();
  source.SetClip(&QuarterSecond("land.wav"));
  source.Play();
  source.SetClip(Runtime().GetResources().LoadPath<AudioClip>("sounds/missing.wav"));
  source.Play();
  source.SetClip(nullptr);
  source.Play();
  // Clips count under their file name without folder and extension. A restart counts again and a
  // file that is missing still counts, but Play without a clip adds no entry.
  const std::map<std::string, int> expected = {{"jump", 2}, {"land", 1}, {"missing", 1}};
  EXPECT_EQ(Audio().PlayCounts(), expected);
}

}  // namespace
