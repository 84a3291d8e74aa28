/*
 * Routes effect requests to a pool of sources and runs the music as a single coroutine. The static
 * calls look up the registered controller and pass the preset's clip, volume and priority to the
 * private overloads, where ChooseSource picks a pool entry. Volume changes flow from UpdateVolume
 * through UpdateMute to PlayStopMusic, which starts or stops PlayMusic. Both PlayStopMusic and
 * SetMusicPlayList keep the coroutine in musicRoutine_, so that two of them do not drive
 * MusicSource together.
 */
#include "audio/sound_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "core/b.h"
#include "core/float_math.h"
#include "core/player_profile.h"
#include "platform/audio/audio_clip.h"
#include "platform/log.h"
#include "platform/resources/type_registry.h"
#include "platform/runtime.h"
#include "platform/time/random.h"
#include "platform/time/time.h"

namespace game {
namespace {

constexpr float kMusicCheckSeconds = 2.0f;

}  // namespace

void SoundController::SoundSourcePreset::DescribeFields(engine::Fields<SoundSourcePreset>& f) {
  f.Add("Source", &SoundSourcePreset::Source).Add("Priority", &SoundSourcePreset::Priority);
}

void SoundController::DescribeFields(engine::Fields<SoundController>& f) {
  f.Add("SoundsSource", &SoundController::SoundsSource).Add("MusicSource", &SoundController::MusicSource);
}

SoundController* SoundController::Registered() {
  SoundController* controller = Instance();
  if (!controller) engine::Log::Error("SoundController not initialized");
  return controller;
}

void SoundController::PlaySound(const AudioClipPreset* clipPreset) { PlaySound(clipPreset, 1.0f); }

void SoundController::PlaySound(const AudioClipPreset* clipPreset, float multiPlierVolume) {
  SoundController* controller = Registered();
  if (controller && clipPreset)
    controller->PlaySound(clipPreset->Clip, clipPreset->Volume * multiPlierVolume, clipPreset->Priority);
}

void SoundController::StopSound(const AudioClipPreset* clipPreset) {
  SoundController* controller = Registered();
  if (controller && clipPreset) controller->StopSound(clipPreset->Clip);
}

// Volumes come before the list because PlayMusic reads musicVolume_ and muteMusic_. While
// musicPlayList_ is still null, a routine started by UpdateVolume ends at once, and
// SetMusicPlayList then starts the one that plays.
void SoundController::AwakeSingleton() {
  ReportMissingSources();
  UpdateVolume();
  const GameBalance::SoundSettings* sound = B::Sound();
  SetMusicPlayList(sound ? &sound->Music() : nullptr);
}

void SoundController::ReportMissingSources() const {
  if (!MusicSource) engine::Log::Error("SoundController has no MusicSource; the music stays silent", this);
  for (std::size_t i = 0; i < SoundsSource.size(); ++i)
    if (!SoundsSource[i].Source)
      engine::Log::Error(fmt::format("SoundController: SoundsSource {} has no Source and is left out", i), this);
}

void SoundController::UpdateVolume() {
  // A hand-edited profile may hold anything; the sliders only give 0..1.
  soundVolume_ = engine::UnitVolume::Clamp(PlayerProfile::SoundVolume());
  musicVolume_ = engine::UnitVolume::Clamp(PlayerProfile::MusicVolume());
  if (MusicSource) MusicSource->SetVolume(musicVolume_);
  UpdateMute();
}

// The flags must be set before PlayStopMusic, since PlayMusic gives up when muteMusic_ is true.
void SoundController::UpdateMute() {
  muteSound_ = IsApproximatelyZero(soundVolume_);
  muteMusic_ = IsApproximatelyZero(musicVolume_);
  PlayStopMusic(!muteMusic_);
}

void SoundController::PlaySound(const engine::AudioClip* clip, float volume, ClipPriority priority) {
  // A preset left without a clip must not cut off a sound that plays.
  if (muteSound_ || !clip) return;
  SoundSourcePreset* entry = ChooseSource(priority);
  if (!entry) return;
  // Safe to dereference without a check, as ChooseSource returns only entries whose Source is set.
  engine::AudioSource& source = *entry->Source;
  source.Stop();
  source.SetClip(clip);
  // With a profile volume of 0.5 and a requested volume of 0.8, the source plays at 0.4. Later
  // slider changes do not reach an effect already started.
  source.SetVolume(soundVolume_ * volume);
  source.Play();
  // Recorded for later ChooseSource calls, which compare it while this source is busy.
  entry->Priority = priority;
}

// Tries an idle source first, whatever priority its entry still holds. With three sources all busy
// at Low, another Low request finds nothing lower and takes the third. Null means the request is
// dropped.
SoundController::SoundSourcePreset* SoundController::ChooseSource(ClipPriority priority) {
  for (SoundSourcePreset& entry : SoundsSource)
    if (entry.Source && !entry.Source->IsPlaying()) return &entry;
  // Every source is busy: the first one playing something less important...
  for (SoundSourcePreset& entry : SoundsSource)
    if (entry.Source && entry.Priority < priority) return &entry;
  // ...else the most recently listed one of the same priority; never a higher one.
  for (auto it = SoundsSource.rbegin(); it != SoundsSource.rend(); ++it)
    if (it->Source && it->Priority == priority) return &*it;
  return nullptr;
}

// If two sources play the same clip, the later one in the list goes on.
void SoundController::StopSound(const engine::AudioClip* clip) {
  if (muteSound_) return;
  for (SoundSourcePreset& entry : SoundsSource)
    if (entry.Source && entry.Source->IsPlaying() && entry.Source->Clip() == clip) {
      entry.Source->Stop();
      return;
    }
}

void SoundController::SetMusicPlayList(const PlayList* newPlayList) {
  // Lists are compared by address, so an equal list stored elsewhere counts as a new one.
  if (newPlayList == musicPlayList_) return;
  musicPlayList_ = newPlayList;
  // Stopping the routine leaves MusicSource playing, which is how the new PlayMusic finds a track
  // to fade out.
  StopRoutine(musicRoutine_);
  musicRoutine_ = StartRoutine(PlayMusic());
}

void SoundController::PlayStopMusic(bool play) {
  if (play) {
    // Without this check, each volume update would start another PlayMusic beside the running one.
    if (!engine::Runtime::Current().GetRoutines().IsRunning(musicRoutine_)) musicRoutine_ = StartRoutine(PlayMusic());
    return;
  }
  StopRoutine(musicRoutine_);
  musicRoutine_ = {};
  if (MusicSource) MusicSource->Stop();
}

engine::Routine SoundController::PlayMusic() {
  if (!musicPlayList_ || musicPlayList_->empty() || muteMusic_ || !MusicSource) co_return;
  // A looping source would keep reporting that it plays, and the loop below would not move on to
  // another track.
  MusicSource->loop = false;
  if (MusicSource->IsPlaying()) {
    // The previous list's track fades out in game time, one volume unit a second.
    while (MusicSource && MusicSource->Volume() != 0.0f) {
      // The clamp lets the loop reach exactly 0: with 0.01 left and a 0.016 s frame, the result is
      // 0 and not -0.006.
      MusicSource->SetVolume(std::max(0.0f, MusicSource->Volume() - engine::Time::DeltaTime()));
      co_await engine::NextFrame{};
    }
    // The source may have gone away during the wait, so the reference is tested again after
    // resuming.
    if (!MusicSource) co_return;
    MusicSource->Stop();
  }
  // Restores the volume that a fade has brought down to 0.
  MusicSource->SetVolume(musicVolume_);
  // Real time: the music goes on while the game is paused.
  while (MusicSource) {
    if (!MusicSource->IsPlaying()) {
      const int count = static_cast<int>(musicPlayList_->size());
      MusicSource->SetClip((*musicPlayList_)[static_cast<std::size_t>(engine::Random::Presentation().Range(0, count))]);
      MusicSource->Play();
    }
    // A track that ends 0.5 s after a check is followed by about 1.5 s of silence.
    co_await engine::WaitRealSeconds{kMusicCheckSeconds};
  }
}

namespace {
[[maybe_unused]] const bool registered = engine::RegisterComponent<SoundController, SingletonBase>("SoundController");
}

}  // namespace game
