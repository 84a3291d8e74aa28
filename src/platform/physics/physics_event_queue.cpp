#include "platform/physics/physics_event_queue.h"

#include "platform/objects/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/contact_2d.h"

namespace engine {

namespace {
// Room for a busy step without growing; a burst beyond it grows once and stays.
constexpr std::size_t kReservedEvents = 512;

Collider2D* Resolve(Handle handle) { return static_cast<Collider2D*>(HandleTable::Resolve(handle)); }
}  // namespace

PhysicsEventQueue::PhysicsEventQueue() { events_.reserve(kReservedEvents); }

void PhysicsEventQueue::Deliver() {
  if (delivering_) return;
  delivering_ = true;
  // Indices: hooks may queue more (a collider they disable leaves its contacts).
  for (std::size_t i = 0; i < events_.size(); ++i) {
    const Event event = events_[i];
    DeliverOne(event);
  }
  events_.clear();
  delivering_ = false;
}

void PhysicsEventQueue::DeliverOne(const Event& event) {
  // Both sides are looked up again before each delivery: the first side's hooks
  // may have removed the second.
  if (event.kind == Kind::ContactBegin) {
    Collider2D* a = Resolve(event.a);
    Collider2D* b = Resolve(event.b);
    if (!a || !b) return;
    DeliverContact({b, a, event.velocityOfBRelativeToA, event.point, -event.normal});
    a = Resolve(event.a);
    b = Resolve(event.b);
    if (!a || !b) return;
    DeliverContact({a, b, -event.velocityOfBRelativeToA, event.point, event.normal});
    return;
  }
  if (Collider2D* a = Resolve(event.a), *b = Resolve(event.b); a && b) DeliverTrigger(event.kind, *a, *b);
  if (Collider2D* a = Resolve(event.a), *b = Resolve(event.b); a && b) DeliverTrigger(event.kind, *b, *a);
}

bool PhysicsEventQueue::Receives(const Component& component) {
  return component.created_ && !component.IsBeingDestroyed() && !component.GetGameObject().IsBeingDestroyed() &&
         component.IsActiveAndEnabled();
}

template <class F>
void PhysicsEventQueue::ForEachReceiver(GameObject& object, F&& hook) {
  // Component 0 is the transform. Components added by a hook wait for the next event.
  const std::size_t count = object.ComponentCount();
  for (std::size_t i = 1; i < count && i < object.ComponentCount(); ++i) {
    Component& component = object.ComponentAt(i);
    if (Receives(component)) hook(component);
  }
}

void PhysicsEventQueue::DeliverTrigger(Kind kind, Collider2D& own, Collider2D& other) {
  Ref<Collider2D> otherRef(&other);
  ForEachReceiver(own.GetGameObject(), [&](Component& c) {
    if (!otherRef) return;
    if (kind == Kind::TriggerEnter)
      c.OnTriggerEnter(other);
    else
      c.OnTriggerExit(other);
  });
}

void PhysicsEventQueue::DeliverContact(const Contact2D& contact) {
  Ref<Collider2D> otherRef(contact.other);
  ForEachReceiver(contact.own->GetGameObject(), [&](Component& c) {
    if (otherRef) c.OnContactBegin(contact);
  });
}

}  // namespace engine
