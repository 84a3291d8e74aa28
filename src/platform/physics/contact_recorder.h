#pragma once

#include <box2d/box2d.h>

namespace engine {

class PhysicsEventQueue;

// Box2D's contact listener: it queues, and takes the friction off the wall
// contacts of bodies that slide down walls. It is called inside the step and
// also, outside it, when a fixture or body is destroyed while touching; game
// code never runs from here. Internal to the physics world.
class ContactRecorder final : public b2ContactListener {
 public:
  explicit ContactRecorder(PhysicsEventQueue& queue) : queue_(queue) {}

  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

 private:
  PhysicsEventQueue& queue_;
};

}  // namespace engine
