#pragma once

#include <map>
#include <memory>
#include <memory_resource>
#include <string>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/reserved_pool.h"

namespace engine {

class AudioClip;

// The sound service of a run: it owns the back end (the sound device, or the
// headless simulation when there is none or none was asked for) and hands out
// voices, one per audio source that has played, so no source ever cuts off
// another. Game code goes through AudioSource; this is its way down.
class AudioSystem {
 public:
  // With `useDevice`, sounds go to the sound device when it can be opened (one
  // warning line when it cannot); otherwise they are simulated.
  explicit AudioSystem(bool useDevice);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  bool HasDevice() const { return hasDevice_; }

  int AcquireVoice();
  // Stops the voice and gives it to the next source that asks.
  void ReleaseVoice(int voice);

  // Counts as one play of the clip's name, whether or not it is heard.
  void Play(int voice, const AudioClip& clip, float volume, bool loop);
  void Stop(int voice) { backend_->Stop(voice); }
  void SetVolume(int voice, float volume) { backend_->SetVolume(voice, volume); }
  bool IsPlaying(int voice) const { return backend_->IsPlaying(voice); }
  double Position(int voice) const { return backend_->Position(voice); }

  // Once a frame, after rendering: playback advances by the real (unscaled)
  // frame time, so sounds go on while the game is paused.
  void Update(float realSeconds) { backend_->Advance(realSeconds); }

  // Plays asked for since the run started, by clip name (the file name
  // without its extension).
  std::map<std::string, int> PlayCounts() const;

  // Room reserved for the voices and the names of clips played, so that a
  // source's or a clip's first play asks the heap for nothing.
  static constexpr int kReservedVoices = 64;
  static constexpr std::size_t kReservedNameBytes = 8 * 1024;

 private:
  std::unique_ptr<AudioBackend> backend_;
  bool hasDevice_ = false;
  int voiceCount_ = 0;
  std::vector<int> freeVoices_;
  ReservedPool nameRoom_;
  std::pmr::map<std::pmr::string, int, std::less<>> playCounts_;
};

}  // namespace engine
