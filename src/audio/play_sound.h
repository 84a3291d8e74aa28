#pragma once

#include "core/audio_clip_preset.h"
#include "platform/objects/component.h"
#include "platform/objects/object.h"
#include "platform/render/renderer.h"
#include "platform/resources/fields_fwd.h"

namespace game {

// Plays its preset when an animation event or a UI event calls PlaySoundNow;
// optionally only while its renderer is seen by a camera.
//   {"type": "PlaySound", "ClipPresset": {"Clip": "sounds/step1.wav"}, "PlayIfRendererIsVisible": true, "Renderer":
//   "#body"}
class PlaySound : public engine::Behaviour {
 public:
  AudioClipPreset ClipPresset;
  bool PlayIfRendererIsVisible = false;
  engine::Ref<engine::Renderer> Renderer;

  bool PlayIsVisible() const { return PlayIfRendererIsVisible; }

  void PlaySoundNow();

  static void DescribeFields(engine::Fields<PlaySound>& f);

 protected:
  // Reports "Renderer is null" when visibility is asked for without a renderer;
  // PlaySoundNow then plays nothing.
  void OnCreate() override;
};

}  // namespace game
