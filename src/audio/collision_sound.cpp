/*
 * Turns the start of a physics contact into a sound request. OnContactBegin filters by visibility,
 * then by the other object's layer, and hands the preset with a speed-based multiplier to
 * SoundController, which picks the source.
 */
#include "audio/collision_sound.h"

#include <glm/geometric.hpp>

#include "audio/sound_controller.h"
#include "core/extensions.h"
#include "platform/log.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/contact_2d.h"
#include "platform/resources/type_registry.h"

namespace game {
namespace {
// Volume multiplier per unit of relative speed at first touch.
constexpr float kVolumePerSpeed = 0.5f;
}  // namespace

void CollisionSound::OnCreate() {
  if (PlayIfIsVisible && !Renderer) engine::Log::Error("Renderer is null", this);
}

void CollisionSound::OnContactBegin(const engine::Contact2D& contact) {
  if (PlayIfIsVisible && !(Renderer && Renderer->IsVisible())) return;
  if (!Extensions::LayerInMask(PlaySoundIfCollidedLayers, contact.other->Layer())) return;
  // The multiplier scales the preset's own volume: a relative speed of 2 gives 1.0, the preset's
  // plain volume, and a speed of 3 gives 1.5. No upper limit is applied here.
  SoundController::PlaySound(&OnColisionSound, kVolumePerSpeed * glm::length(contact.relativeVelocity));
}

void CollisionSound::DescribeFields(engine::Fields<CollisionSound>& f) {
  f.Add("OnColisionSound", &CollisionSound::OnColisionSound)
      .Add("PlayIfIsVisible", &CollisionSound::PlayIfIsVisible)
      .Add("Renderer", &CollisionSound::Renderer)
      .Add("PlaySoundIfCollidedLayers", &CollisionSound::PlaySoundIfCollidedLayers);
}

namespace {
[[maybe_unused]] const bool registered = engine::RegisterComponent<CollisionSound>("CollisionSound");
}

}  // namespace game
