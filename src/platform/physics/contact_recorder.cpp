#include "platform/physics/contact_recorder.h"

#include <cmath>

#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_event_queue.h"
#include "platform/physics/physics_user_data.h"
#include "platform/physics/rigidbody_2d.h"

namespace engine {

namespace {
Handle ColliderOf(b2Fixture& fixture) { return UnpackHandle(fixture.GetUserData().pointer); }
bool IsTriggerPair(const b2Contact& contact) {
  return contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor();
}

bool SlidesDownWalls(b2Fixture& fixture) {
  if (fixture.GetBody()->GetType() == b2_staticBody) return false;
  const Collider2D* collider = ResolvePacked<Collider2D>(fixture.GetUserData().pointer);
  const Rigidbody2D* body = collider ? collider->AttachedRigidbody() : nullptr;
  return body && body->SlidesDownWalls();
}

// Steeper than 45 degrees: a wall, or the corner at the top of one.
constexpr float kWallNormalY = 0.7071f;
}  // namespace

void ContactRecorder::BeginContact(b2Contact* contact) {
  b2Fixture& a = *contact->GetFixtureA();
  b2Fixture& b = *contact->GetFixtureB();
  PhysicsEventQueue::Event event{PhysicsEventQueue::Kind::TriggerEnter, ColliderOf(a), ColliderOf(b)};
  if (!IsTriggerPair(*contact)) {
    // Called before the solver runs, so these are the velocities of first touch.
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    const int points = contact->GetManifold()->pointCount;
    b2Vec2 point = manifold.points[0];
    if (points == 2) point = 0.5f * (manifold.points[0] + manifold.points[1]);
    const b2Vec2 relative =
        b.GetBody()->GetLinearVelocityFromWorldPoint(point) - a.GetBody()->GetLinearVelocityFromWorldPoint(point);
    event.kind = PhysicsEventQueue::Kind::ContactBegin;
    event.point = {point.x, point.y};
    event.normal = {manifold.normal.x, manifold.normal.y};
    event.velocityOfBRelativeToA = {relative.x, relative.y};
  }
  queue_.Push(event);
}

void ContactRecorder::PreSolve(b2Contact* contact, const b2Manifold*) {
  if (!SlidesDownWalls(*contact->GetFixtureA()) && !SlidesDownWalls(*contact->GetFixtureB())) return;
  b2WorldManifold manifold;
  contact->GetWorldManifold(&manifold);
  // The friction set stays until reset: a foot that slid off a corner onto the
  // ground below grips again.
  if (std::abs(manifold.normal.y) < kWallNormalY)
    contact->SetFriction(0.0f);
  else
    contact->ResetFriction();
}

void ContactRecorder::EndContact(b2Contact* contact) {
  if (!IsTriggerPair(*contact)) return;
  queue_.Push(
      {PhysicsEventQueue::Kind::TriggerExit, ColliderOf(*contact->GetFixtureA()), ColliderOf(*contact->GetFixtureB())});
}

}  // namespace engine
