/*
 * Hands out voice numbers and counts plays by clip name on top of one back end, chosen once at
 * construction. Released voices are reused before the back end is asked to grow.
 */
#include "platform/audio/audio_system.h"

#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/audio/headless_audio_backend.h"
#include "platform/audio/sdl_audio_backend.h"

namespace engine {

// `playCounts_` allocates from `nameRoom_`, so the pool must stay declared before the map: it is
// then built first and destroyed last.
AudioSystem::AudioSystem(bool useDevice) : nameRoom_(kReservedNameBytes), playCounts_(nameRoom_.Resource()) {
  if (useDevice) backend_ = OpenSdlAudioBackend();
  hasDevice_ = backend_ != nullptr;
  if (!backend_) backend_ = std::make_unique<HeadlessAudioBackend>();
  backend_->ReserveVoices(kReservedVoices);
  freeVoices_.reserve(kReservedVoices);
}

AudioSystem::~AudioSystem() = default;

int AudioSystem::AcquireVoice() {
  if (!freeVoices_.empty()) {
    const int voice = freeVoices_.back();
    freeVoices_.pop_back();
    return voice;
  }
  // The back end must have room before the number is used: the first call raises the count from 0
  // to 1 and returns voice 0.
  backend_->SetVoiceCount(++voiceCount_);
  return voiceCount_ - 1;
}

// Each acquired voice may be released only once; a number listed twice would go to two sources.
void AudioSystem::ReleaseVoice(int voice) {
  backend_->Stop(voice);
  freeVoices_.push_back(voice);
}

void AudioSystem::Play(int voice, const AudioClip& clip, float volume, bool loop) {
  backend_->Start(voice, clip, volume, loop);
  const std::string_view name = clip.Name();
  // `std::less<>` lets the map search by string_view, so a repeated play builds no string.
  const auto counted = playCounts_.find(name);
  if (counted != playCounts_.end())
    ++counted->second;
  else
    playCounts_.emplace(name, 1);
}

std::map<std::string, int> AudioSystem::PlayCounts() const {
  std::map<std::string, int> counts;
  for (const auto& [name, plays] : playCounts_) counts.emplace(name, plays);
  return counts;
}

}  // namespace engine
