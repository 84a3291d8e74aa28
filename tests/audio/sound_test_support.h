#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "audio/sound_controller.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_test_support.h"
#include "platform/objects/game_object.h"

namespace test {

// A sound controller over a pool of effect sources and a music source, on the
// simulated playback of the audio fixture (1/16 s frames). The fixture's sound
// settings give one 8 s menu track.
class SoundControllerTest : public AudioTest {
 protected:
  // A clip of silence of `seconds` (a multiple of 1/16 keeps the frames exact).
  const engine::AudioClip* Clip(const std::string& name, float seconds = 0.25f) {
    WavLayout layout;
    layout.frames = static_cast<std::uint32_t>(seconds * static_cast<float>(layout.rate));
    return Runtime().GetResources().LoadPath<engine::AudioClip>(WriteSound(name + ".wav", WavBytes(layout)));
  }

  // Created with the fields set, as a scene file would: creation reads the
  // profile and starts the menu music.
  game::SoundController& MakeController(int poolSize = 3) {
    for (int i = 0; i < poolSize; ++i)
      pool_.push_back(&engine::GameObject::Create("Effect" + std::to_string(i)).AddComponent<engine::AudioSource>());
    music_ = &engine::GameObject::Create("Music").AddComponent<engine::AudioSource>();
    engine::GameObject& object = engine::GameObject::Create("SoundController");
    object.SetActive(false);
    auto& controller = object.AddComponent<game::SoundController>();
    for (engine::AudioSource* source : pool_) controller.SoundsSource.push_back({source, game::ClipPriority::Low});
    controller.MusicSource = music_;
    object.SetActive(true);
    return controller;
  }

  void StopPool() {
    for (engine::AudioSource* source : pool_) source->Stop();
  }
  // The pool source that has just started `clip`; -1 when none has.
  int StartedWith(const engine::AudioClip* clip) const {
    for (std::size_t i = 0; i < pool_.size(); ++i)
      if (pool_[i]->Clip() == clip && pool_[i]->IsPlaying() && pool_[i]->Time() == 0.0) return static_cast<int>(i);
    return -1;
  }

  int Plays(const std::string& clipName) const {
    const auto& counts = runtime_->GetAudio().PlayCounts();
    auto it = counts.find(clipName);
    return it == counts.end() ? 0 : it->second;
  }

  std::vector<engine::AudioSource*> pool_;
  engine::AudioSource* music_ = nullptr;
};

}  // namespace test
