#pragma once

#include <vector>

#include "core/audio_clip_preset.h"
#include "core/singleton.h"
#include "platform/audio/audio_source.h"
#include "platform/objects/object.h"
#include "platform/resources/fields_fwd.h"
#include "platform/time/routine.h"

namespace engine {
class AudioClip;
}

namespace game {

// Every sound of the game goes through here. Effects share a fixed pool of
// sources, handed out by priority so that a burst of small sounds cannot cut
// off an important one; music plays a list of clips in random order and fades
// the running track out when the list changes. Volumes follow the profile.
//   {"type": "SoundController", "dontDestroyOnLoad": true,
//    "SoundsSource": [{"Source": "#effect1", "Priority": "Low"}, ...], "MusicSource": "#music"}
class SoundController : public Singleton<SoundController> {
 public:
  // One source of the effects pool and the priority of what it plays, or last
  // played: a finished sound keeps its entry's priority.
  struct SoundSourcePreset {
    engine::Ref<engine::AudioSource> Source;
    ClipPriority Priority = ClipPriority::Low;

    static void DescribeFields(engine::Fields<SoundSourcePreset>& f);
  };
  using PlayList = std::vector<const engine::AudioClip*>;

  std::vector<SoundSourcePreset> SoundsSource;
  engine::Ref<engine::AudioSource> MusicSource;

  // Through the registered controller; without one they log
  // "SoundController not initialized" and do nothing. A null preset is ignored.
  static void PlaySound(const AudioClipPreset* clipPreset);
  static void PlaySound(const AudioClipPreset* clipPreset, float multiPlierVolume);
  // Stops the first pool source that plays the preset's clip.
  static void StopSound(const AudioClipPreset* clipPreset);

  // Re-reads both volumes from the profile (the settings window calls it after
  // each slider change), then the mute flags.
  void UpdateVolume();
  // A volume of 0 mutes; muted music stops at once, un-muted music starts.
  void UpdateMute();
  // Another list fades the running track out and plays the new one; the list
  // already playing goes on without a break. The list must outlive its use
  // here: play lists belong to settings assets, which last the whole run.
  void SetMusicPlayList(const PlayList* newPlayList);

  bool MuteSound() const { return muteSound_; }
  bool MuteMusic() const { return muteMusic_; }
  float SoundVolume() const { return soundVolume_; }
  float MusicVolume() const { return musicVolume_; }
  const PlayList* MusicPlayList() const { return musicPlayList_; }

  static void DescribeFields(engine::Fields<SoundController>& f);

 protected:
  // Takes the volumes from the profile and starts the menu music.
  void AwakeSingleton() override;

 private:
  static SoundController* Registered();
  void PlaySound(const engine::AudioClip* clip, float volume, ClipPriority priority = ClipPriority::Low);
  void StopSound(const engine::AudioClip* clip);
  SoundSourcePreset* ChooseSource(ClipPriority priority);
  void ReportMissingSources() const;

  void PlayStopMusic(bool play);
  engine::Routine PlayMusic();

  bool muteSound_ = false;
  bool muteMusic_ = false;
  float soundVolume_ = 1.0f;
  float musicVolume_ = 1.0f;
  engine::RoutineHandle musicRoutine_;
  const PlayList* musicPlayList_ = nullptr;
};

}  // namespace game
