/*
 * Simulates playback by adding frame time to each playing voice's position until its clip's length
 * is reached.
 */
#include "platform/audio/headless_audio_backend.h"

#include <cmath>

#include "platform/audio/audio_clip.h"

namespace engine {

void HeadlessAudioBackend::Start(int voice, const AudioClip& clip, float /*volume*/, bool loop) {
  voices_[static_cast<std::size_t>(voice)] = Voice{clip.Length(), 0.0, loop, true};
}

void HeadlessAudioBackend::Advance(float realSeconds) {
  for (Voice& voice : voices_) {
    if (!voice.playing) continue;
    voice.position += realSeconds;
    if (voice.position < voice.length) continue;
    // A loop keeps its overshoot: length 2.0 and position 2.15 go on at 0.15. Length 0 is kept out
    // of fmod, which would give NaN.
    if (voice.loop && voice.length > 0.0)
      voice.position = std::fmod(voice.position, voice.length);
    else
      voice = Voice{};
  }
}

}  // namespace engine
