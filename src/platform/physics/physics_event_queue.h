#pragma once

#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

#include "platform/objects/object.h"

namespace engine {

class Collider2D;
class Component;
class GameObject;
struct Contact2D;

// Trigger and contact events as Box2D reports them, held until it is safe to
// call game code: after the step, or right after a collider left the world.
// Events name colliders by handle; one whose collider is gone by delivery time
// is dropped.
class PhysicsEventQueue {
 public:
  enum class Kind { TriggerEnter, TriggerExit, ContactBegin };
  struct Event {
    Kind kind;
    Handle a;
    Handle b;
    glm::vec2 point{0.0f};
    glm::vec2 normal{0.0f};  // from a towards b
    glm::vec2 velocityOfBRelativeToA{0.0f};
  };

  PhysicsEventQueue();

  void Push(const Event& event) { events_.push_back(event); }

  // Calls the hooks of both objects of every queued event, including those that
  // the hooks themselves cause. A call made while delivering returns at once:
  // the delivery under way picks up what was added.
  void Deliver();

 private:
  void DeliverOne(const Event& event);
  static void DeliverTrigger(Kind kind, Collider2D& own, Collider2D& other);
  static void DeliverContact(const Contact2D& contact);
  static bool Receives(const Component& component);
  template <class F>
  static void ForEachReceiver(GameObject& object, F&& hook);

  std::vector<Event> events_;
  bool delivering_ = false;
};

}  // namespace engine
