#pragma once

#include "core/audio_clip_preset.h"
#include "platform/objects/component.h"
#include "platform/objects/layer_mask.h"
#include "platform/objects/object.h"
#include "platform/render/renderer.h"
#include "platform/resources/fields_fwd.h"

namespace game {

// Plays its preset when its object starts touching something of the given
// layers, louder for harder hits; optionally only while its renderer is seen.
//   {"type": "CollisionSound", "OnColisionSound": {"Clip": "sounds/hit_metal.wav"},
//    "PlaySoundIfCollidedLayers": ["Ground"], "PlayIfIsVisible": false}
class CollisionSound : public engine::Behaviour {
 public:
  AudioClipPreset OnColisionSound;
  bool PlayIfIsVisible = false;
  engine::Ref<engine::Renderer> Renderer;
  engine::LayerMask PlaySoundIfCollidedLayers;

  static void DescribeFields(engine::Fields<CollisionSound>& f);

 protected:
  // Reports "Renderer is null" when visibility is asked for without a
  // renderer; such a component then stays silent.
  void OnCreate() override;
  void OnContactBegin(const engine::Contact2D& contact) override;
};

}  // namespace game
