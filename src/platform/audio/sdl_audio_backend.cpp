/*
 * Plays voices on SDL_mixer channels while a headless back end runs beside them as a clock.
 * Starts, stops and growth go to both, so channel and clock numbers stay matched. The mixer
 * decides whether a voice is playing; the clock only supplies its position. Decoded chunks are
 * shared by all voices that play the same clip.
 */
#include "platform/audio/sdl_audio_backend.h"

#include <cmath>
#include <unordered_map>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include "platform/audio/audio_clip.h"
#include "platform/audio/headless_audio_backend.h"
#include "platform/log.h"

namespace engine {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kBufferSamples = 1024;

// Scales 0..1 to the mixer's 0..128: 0.8 gives 102.4, rounded to 102.
int MixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

class SdlAudioBackend final : public AudioBackend {
 public:
  // Channel -1 means all channels. They are halted before the chunks they read from are freed, and
  // the chunks go before the mixer and the audio subsystem close.
  ~SdlAudioBackend() override {
    Mix_HaltChannel(-1);
    for (auto& [clip, chunk] : chunks_)
      if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void SetVoiceCount(int count) override {
    GrowChannels(count);
    timeline_.SetVoiceCount(count);
  }

  // Channels are really allocated here, but the clock's voice count stays as it was, so Advance
  // visits only voices handed out.
  void ReserveVoices(int count) override {
    GrowChannels(count);
    timeline_.ReserveVoices(count);
  }

  void Start(int voice, const AudioClip& clip, float volume, bool loop) override {
    Mix_HaltChannel(voice);
    timeline_.Start(voice, clip, volume, loop);
    Mix_Chunk* chunk = ChunkOf(clip);
    // The clock already runs for a clip without a chunk; the next Advance finds its channel idle
    // and stops it.
    if (!chunk) return;
    Mix_Volume(voice, MixerVolume(volume));
    // The last argument counts repeats after the first playing: 0 plays once, -1 repeats without
    // end.
    Mix_PlayChannel(voice, chunk, loop ? -1 : 0);
  }

  void Stop(int voice) override {
    Mix_HaltChannel(voice);
    timeline_.Stop(voice);
  }

  void SetVolume(int voice, float volume) override { Mix_Volume(voice, MixerVolume(volume)); }
  bool IsPlaying(int voice) const override { return Mix_Playing(voice) != 0; }
  // The mixer does not tell how far a channel has got; the simulated clock of
  // the same voice does, closely enough.
  double Position(int voice) const override { return IsPlaying(voice) ? timeline_.Position(voice) : 0.0; }

  void Advance(float realSeconds) override {
    timeline_.Advance(realSeconds);
    // The device may finish before the simulated clock does; the clock then follows it.
    for (int voice = 0; voice < timeline_.VoiceCount(); ++voice)
      if (timeline_.IsPlaying(voice) && !IsPlaying(voice)) timeline_.Stop(voice);
  }

 private:
  // Channels made ahead may cover `count` already; asking for fewer would drop them.
  static void GrowChannels(int count) {
    // Called with -1, Mix_AllocateChannels changes nothing and returns the current count.
    if (count > Mix_AllocateChannels(-1)) Mix_AllocateChannels(count);
  }

  // Decoded on the first play of each clip, and kept for the run.
  Mix_Chunk* ChunkOf(const AudioClip& clip) {
    if (clip.IsSilent()) return nullptr;
    // A failed decode stays in the map as null, so it is tried and reported only once. The key is
    // the clip's address, so a clip must outlive its entry.
    auto [it, inserted] = chunks_.try_emplace(&clip, nullptr);
    if (inserted) {
      it->second = Mix_LoadWAV(clip.File().c_str());
      if (!it->second)
        Log::Error(fmt::format("{}: cannot be decoded ({}); playing silence instead", clip.Path(), Mix_GetError()));
    }
    return it->second;
  }

  HeadlessAudioBackend timeline_;
  std::unordered_map<const AudioClip*, Mix_Chunk*> chunks_;
};

}  // namespace

std::unique_ptr<AudioBackend> OpenSdlAudioBackend() {
  auto noDevice = [](const char* reason) {
    Log::Warning(fmt::format("No sound device ({}): sounds are simulated silently", reason));
    return std::unique_ptr<AudioBackend>();
  };
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return noDevice(SDL_GetError());
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kBufferSamples) != 0) {
    // No back end object exists yet whose destructor would undo the SDL_InitSubSystem above.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return noDevice(Mix_GetError());
  }
  Mix_Init(MIX_INIT_OGG);
  return std::make_unique<SdlAudioBackend>();
}

}  // namespace engine
