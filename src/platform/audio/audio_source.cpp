/*
 * Drives one voice of the current run's AudioSystem on behalf of a component. The voice number
 * stays -1 until the first successful play, and until then stopping, volume changes and queries
 * never reach the audio system. Enabling may start the clip and disabling stops it, but the voice
 * is kept for the next play and given back only on destruction.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_system.h"
#include "platform/log.h"
#include "platform/resources/type_registry.h"
#include "platform/runtime.h"

namespace engine {

AudioSource::~AudioSource() {
  // A source outliving its run (a template's, cached in Resources) has no voice to give back.
  if (voice_ >= 0 && Runtime::Exists()) Audio().ReleaseVoice(voice_);
}

AudioSystem& AudioSource::Audio() { return Runtime::Current().GetAudio(); }

void AudioSource::SetClip(const AudioClip* clip) {
  // Setting the same clip again leaves a playing sound undisturbed.
  if (clip == clip_) return;
  Stop();
  clip_ = clip;
}

void AudioSource::SetVolume(float volume) {
  // The clamped volume is stored even without a voice, and the next Play passes it on.
  volume_.value = UnitVolume::Clamp(volume);
  if (voice_ >= 0) Audio().SetVolume(voice_, volume_.value);
}

void AudioSource::Play() {
  if (!IsActiveAndEnabled()) {
    Log::Warning("Cannot play a disabled audio source", this);
    return;
  }
  if (!clip_) return;
  // Taken only after the checks above, so a source that cannot play uses up no voice.
  if (voice_ < 0) voice_ = Audio().AcquireVoice();
  Audio().Play(voice_, *clip_, volume_.value, loop);
}

void AudioSource::Stop() {
  if (voice_ >= 0) Audio().Stop(voice_);
}

bool AudioSource::IsPlaying() const { return voice_ >= 0 && Audio().IsPlaying(voice_); }

double AudioSource::Time() const { return voice_ >= 0 ? Audio().Position(voice_) : 0.0; }

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::DescribeFields(Fields<AudioSource>& fields) {
  fields.Add("clip", &AudioSource::clip_)
      .Add("volume", &AudioSource::volume_)
      .Add("loop", &AudioSource::loop)
      .Add("playOnEnable", &AudioSource::playOnEnable);
}

namespace {
[[maybe_unused]] const bool registered = RegisterComponent<AudioSource>("AudioSource");
}  // namespace

}  // namespace engine
