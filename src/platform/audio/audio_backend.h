#pragma once

namespace engine {

class AudioClip;

// Where AudioSystem's voices sound. A voice is the slot of one audio source,
// numbered from 0; on the sound device it is the SDL_mixer channel of that number.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Room for voices 0..count-1. The count only grows, when a new source first plays.
  virtual void SetVoiceCount(int count) = 0;
  // Makes room ahead for that many voices, so that growing to them later asks
  // the heap for nothing.
  virtual void ReserveVoices(int count) = 0;
  // Starts `clip` from its beginning, cutting off what the voice played before.
  virtual void Start(int voice, const AudioClip& clip, float volume, bool loop) = 0;
  virtual void Stop(int voice) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  virtual bool IsPlaying(int voice) const = 0;
  // Seconds into the clip; 0 when the voice is not playing.
  virtual double Position(int voice) const = 0;
  // Once a frame, after rendering: `realSeconds` of playback have passed.
  virtual void Advance(float realSeconds) = 0;
};

}  // namespace engine
