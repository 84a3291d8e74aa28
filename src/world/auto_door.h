#pragma once

#include "core/audio_clip_preset.h"
#include "core/zero_counter.h"
#include "platform/objects/component.h"
#include "platform/objects/layer_mask.h"
#include "platform/objects/object.h"
#include "platform/resources/fields_fwd.h"
#include "world/i_switch.h"

namespace engine {
class Animator;
class BoxCollider2D;
class GameObject;
class Renderer;
}  // namespace engine

namespace game {

// A door that stands open while anything of its layers is inside its trigger
// area (a TriggerCollider pointed at the door) and shuts behind the last one.
// Its solid part is off while it is open, so characters walk through.
//   {"type": "AutoDoor", "DoorRenderer": "#door/Panel", "OnOffCollider": "#door:BoxCollider2D",
//    "LayersTriggered": ["Player", "Enemy"], "OpenDoorSound": {...}, "CloseDoorSound": {...}}
class AutoDoor : public engine::Behaviour, public ISwitch {
 public:
  engine::Ref<engine::Renderer> DoorRenderer;
  AudioClipPreset OpenDoorSound;
  AudioClipPreset CloseDoorSound;
  engine::Ref<engine::BoxCollider2D> OnOffCollider;
  engine::LayerMask LayersTriggered;

  void OnSwitch(engine::GameObject& go, bool value = true) override;

  engine::Animator* DoorAnimator() const { return doorAnimator_.Get(); }
  // Qualifying objects inside the area; the door is open while it reads true.
  const ZeroCounter& IsOpen() const { return isOpen_; }

  static void DescribeFields(engine::Fields<AutoDoor>& f);

 protected:
  void OnCreate() override;

 private:
  void Transition(bool open);
  void PlayDoorSound(bool open) const;

  engine::Ref<engine::Animator> doorAnimator_;
  ZeroCounter isOpen_;
};

}  // namespace game
