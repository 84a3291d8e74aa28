#include <cstdlib>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/audio_test_support.h"
#include "platform/log.h"
#include "platform/objects/game_object.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;

// Chooses SDL's audio driver for the runtime the fixture builds, and forgets it afterwards.
class AudioDriver {
 public:
  explicit AudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
  ~AudioDriver() { unsetenv("SDL_AUDIODRIVER"); }
  AudioDriver(const AudioDriver&) = delete;
  AudioDriver& operator=(const AudioDriver&) = delete;
};

class DummyDriver : public AudioDriver {
 public:
  DummyDriver() : AudioDriver("dummy") {}
};

// The device back end over SDL's dummy driver, which plays into nothing at the
// pace of a real device. The driver is chosen first: bases are built in order.
class DeviceAudioTest : private DummyDriver, public test::AudioTest {
 protected:
  DeviceAudioTest() : test::AudioTest(true) {}
};

TEST_F(DeviceAudioTest, EachSourcePlaysOnAMixerChannelUntilTheSoundEnds) {
  ASSERT_TRUE(Audio().HasDevice());
  const AudioClip& clip =
      *Runtime().GetResources().LoadPath<AudioClip>(WriteSound("blip.wav", test::WavBytes({.frames = 400})));
  AudioSource& first = engine::GameObject::Create("First").AddComponent<AudioSource>();
  AudioSource& second = engine::GameObject::Create("Second").AddComponent<AudioSource>();
  first.SetClip(&clip);
  second.SetClip(&clip);
  first.loop = true;
  first.Play();
  second.Play();
  EXPECT_TRUE(first.IsPlaying());
  EXPECT_TRUE(second.IsPlaying());

  // 0.05 s of sound: the mixer says when it is over, whatever the frame clock says.
  for (int i = 0; i < 200 && second.IsPlaying(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_FALSE(second.IsPlaying());
  EXPECT_TRUE(first.IsPlaying());
  first.Stop();
  EXPECT_FALSE(first.IsPlaying());
}

TEST(NoSoundDeviceTest, WarnsOnceAndSimulates) {
  AudioDriver missing("no-such-driver");
  engine::LogCapture log;
  engine::AudioSystem audio(true);
  EXPECT_FALSE(audio.HasDevice());
  ASSERT_EQ(log.Messages(engine::LogLevel::Warning).size(), 1u);
  EXPECT_EQ(log.Messages(engine::LogLevel::Warning)[0].rfind("No sound device (", 0), 0u);

  const AudioClip clip("quarter.wav", 0.25);
  const int voice = audio.AcquireVoice();
  audio.Play(voice, clip, 1.0f, false);
  audio.Update(0.25f);
  EXPECT_FALSE(audio.IsPlaying(voice));
}

}  // namespace
