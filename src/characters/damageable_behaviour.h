#pragma once

#include <glm/glm.hpp>

#include "characters/i_damageable.h"
#include "platform/objects/component.h"

namespace game {

// What every damageable component shares: its place, its health, and its
// entry in the level's list of damageable objects, which it joins at its start.
class DamageableBehaviour : public engine::Behaviour, public IDamageable {
 public:
  engine::Transform& GetTransform() const override { return Behaviour::GetTransform(); }
  glm::vec2 Position() const override;
  float Health() const override { return health_; }
  void AddInDamageableObjects() override;

 protected:
  void OnStart() override { AddInDamageableObjects(); }
  // Target choice and damage dealers stop seeing it.
  void LeaveDamageableObjects();

  float health_ = 0.0f;
};

}  // namespace game
