#pragma once

#include <glm/glm.hpp>

namespace engine {
class Renderer;
class Transform;
}  // namespace engine

namespace game {

// Everything that can take damage: what target choice and damage dealers need
// to know about it.
class IDamageable {
 public:
  virtual ~IDamageable() = default;
  // Tells target choice whether the object is on screen; may be none.
  virtual engine::Renderer* GetRenderer() const = 0;
  // What a target follower aims at.
  virtual engine::Transform& GetTransform() const = 0;
  virtual glm::vec2 Position() const = 0;
  virtual float Health() const = 0;
  // Joins the current level's list of damageable objects.
  virtual void AddInDamageableObjects() = 0;
  virtual void SetDamage(float damage) = 0;
};

}  // namespace game
