#pragma once

#include <vector>

#include "platform/audio/audio_backend.h"

namespace engine {

// Playback without a sound device, in simulated time: a clip plays for exactly
// its length of the real frame times given to Advance, so that a sound started
// in one frame counts that frame as played. A looping clip plays until stopped;
// a clip of length 0 ends at the first Advance, looping or not.
class HeadlessAudioBackend final : public AudioBackend {
 public:
  void SetVoiceCount(int count) override { voices_.resize(static_cast<std::size_t>(count)); }
  void ReserveVoices(int count) override { voices_.reserve(static_cast<std::size_t>(count)); }
  int VoiceCount() const { return static_cast<int>(voices_.size()); }
  void Start(int voice, const AudioClip& clip, float volume, bool loop) override;
  void Stop(int voice) override { voices_[static_cast<std::size_t>(voice)] = Voice{}; }
  void SetVolume(int /*voice*/, float /*volume*/) override {}
  bool IsPlaying(int voice) const override { return voices_[static_cast<std::size_t>(voice)].playing; }
  double Position(int voice) const override { return voices_[static_cast<std::size_t>(voice)].position; }
  void Advance(float realSeconds) override;

 private:
  struct Voice {
    double length = 0.0;
    double position = 0.0;
    bool loop = false;
    bool playing = false;
  };
  std::vector<Voice> voices_;
};

}  // namespace engine
