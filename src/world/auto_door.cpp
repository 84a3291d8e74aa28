/*
 * Counts the qualifying objects in a door's area and moves the door only when that count leaves
 * zero or returns to it. OnSwitch does the counting and hands those two edges to Transition, which
 * switches the animation, the solid collider and the sound together.
 */
#include "world/auto_door.h"

#include "audio/sound_controller.h"
#include "core/c.h"
#include "core/extensions.h"
#include "platform/animation/animator.h"
#include "platform/objects/game_object.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/render/renderer.h"
#include "platform/resources/type_registry.h"

namespace game {

void AutoDoor::OnCreate() { doorAnimator_ = GetGameObject().GetComponent<engine::Animator>(); }

void AutoDoor::OnSwitch(engine::GameObject& go, bool value) {
  // The same test applies on entry and exit, so the count balances as long as an object keeps its
  // layer while inside.
  if (!Extensions::LayerInMask(LayersTriggered, go.Layer())) return;
  if (value) {
    const bool wasOpen = static_cast<bool>(isOpen_);
    ++isOpen_;
    if (wasOpen) return;
  } else {
    --isOpen_;
    // With two objects inside, the first to leave stops here and the door stays open; the second
    // goes on to close it.
    if (isOpen_) return;
  }
  Transition(value);
}

void AutoDoor::Transition(bool open) {
  if (engine::Animator* animator = doorAnimator_.Get()) animator->SetBool(C::OpenDoorAnimation, open);
  if (engine::BoxCollider2D* blocking = OnOffCollider.Get()) blocking->SetEnabled(!open);
  PlayDoorSound(open);
}

void AutoDoor::PlayDoorSound(bool open) const {
  // A door far off screen opens and closes silently.
  const engine::Renderer* look = DoorRenderer.Get();
  if (!look || !look->IsVisible()) return;
  if (open) {
    SoundController::PlaySound(&OpenDoorSound);
  } else {
    // The door may shut while its opening sound still plays, so that one is cut first.
    SoundController::StopSound(&OpenDoorSound);
    SoundController::PlaySound(&CloseDoorSound);
  }
}

void AutoDoor::DescribeFields(engine::Fields<AutoDoor>& f) {
  f.Add("DoorRenderer", &AutoDoor::DoorRenderer)
      .Add("OpenDoorSound", &AutoDoor::OpenDoorSound)
      .Add("CloseDoorSound", &AutoDoor::CloseDoorSound)
      .Add("OnOffCollider", &AutoDoor::OnOffCollider)
      .Add("LayersTriggered", &AutoDoor::LayersTriggered);
}

namespace {
[[maybe_unused]] const bool registered = engine::RegisterComponent<AutoDoor>("AutoDoor");
}

}  // namespace game
