/*
 * Keeps a Box2D world in step with the engine's transforms and answers ray, box and circle queries
 * on it. Before a step, bodies marked as moved are synced into Box2D; after it, awake bodies and
 * those that just fell asleep are written back, and only then are queued events delivered. Each
 * query uses a callback object that filters fixtures by layer and whose return value tells Box2D
 * whether to go on. Fixtures carry packed handles, which are resolved to colliders for the
 * results.
 */
#include "platform/physics/physics_world.h"

#include <algorithm>
#include <iterator>

#include <box2d/box2d.h>

#include "platform/physics/collider_2d.h"
#include "platform/physics/contact_recorder.h"
#include "platform/physics/layer_filter.h"
#include "platform/physics/physics_user_data.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/scenes/project_settings.h"

namespace engine {

namespace {

Collider2D* ColliderOf(b2Fixture& fixture) { return ResolvePacked<Collider2D>(fixture.GetUserData().pointer); }

bool InMask(const b2Fixture& fixture, LayerMask mask) { return mask.Contains(LayerFilter::LayerOf(fixture)); }

// A square, so a circle of radius 2 around (5, 0) is searched from (3, -2) to (7, 2).
b2AABB BoxAround(const b2Vec2& center, float halfExtent) {
  b2AABB box;
  box.lowerBound = center - b2Vec2(halfExtent, halfExtent);
  box.upperBound = center + b2Vec2(halfExtent, halfExtent);
  return box;
}

// Box2D's ray cast skips shapes that contain the ray's start; this finds them.
class ContainingQuery final : public b2QueryCallback {
 public:
  ContainingQuery(const b2Vec2& point, LayerMask mask) : point_(point), mask_(mask) {}
  bool ReportFixture(b2Fixture* fixture) override {
    // Bounds that meet the search box do not prove the point is inside, so the shape itself is
    // tested. Returning true goes on to the next fixture, false ends the query.
    if (!InMask(*fixture, mask_) || !fixture->TestPoint(point_)) return true;
    found = fixture;
    return false;
  }
  b2Fixture* found = nullptr;

 private:
  b2Vec2 point_;
  LayerMask mask_;
};

class ClosestRay final : public b2RayCastCallback {
 public:
  explicit ClosestRay(LayerMask mask) : mask_(mask) {}
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    if (!InMask(*fixture, mask_)) return -1.0f;  // as if it were not there
    // Box2D reports fixtures in no order of distance. Each accepted hit shortens the ray, so a
    // later one replaces it only by being closer.
    hit = fixture;
    hitPoint = point;
    hitNormal = normal;
    hitFraction = fraction;
    return fraction;  // only closer hits from now on
  }
  b2Fixture* hit = nullptr;
  b2Vec2 hitPoint;
  b2Vec2 hitNormal;
  float hitFraction = 1.0f;

 private:
  LayerMask mask_;
};

class CircleOverlap final : public b2QueryCallback {
 public:
  CircleOverlap(const b2Vec2& center, float radius, LayerMask mask, std::vector<Collider2D*>& out)
      : mask_(mask), out_(out) {
    // The centre is already in world coordinates, which is why the overlap test below gives the
    // circle an identity transform.
    circle_.m_p = center;
    circle_.m_radius = radius;
  }
  bool ReportFixture(b2Fixture* fixture) override {
    if (!InMask(*fixture, mask_)) return true;
    if (!b2TestOverlap(&circle_, 0, fixture->GetShape(), 0, b2Transform(b2Vec2_zero, b2Rot(0.0f)),
                       fixture->GetBody()->GetTransform()))
      return true;
    Collider2D* collider = ColliderOf(*fixture);
    // Only colliders made of several fixtures (edge chains) can come twice.
    if (collider && std::find(out_.begin(), out_.end(), collider) == out_.end()) out_.push_back(collider);
    return true;
  }

 private:
  b2CircleShape circle_;
  LayerMask mask_;
  std::vector<Collider2D*>& out_;
};

class AnyInMask final : public b2QueryCallback {
 public:
  explicit AnyInMask(LayerMask mask) : mask_(mask) {}
  bool ReportFixture(b2Fixture* fixture) override {
    found = InMask(*fixture, mask_);
    return !found;
  }
  bool found = false;

 private:
  LayerMask mask_;
};

}  // namespace

// The listener and the filter are handed to Box2D as raw pointers. Both members are declared
// before world_, so they are built before it and outlive it.
PhysicsWorld::PhysicsWorld(const ProjectSettings& project)
    : recorder_(std::make_unique<ContactRecorder>(events_)),
      filter_(std::make_unique<LayerFilter>(project)),
      world_(std::make_unique<b2World>(b2Vec2(project.Gravity().x, project.Gravity().y))) {
  world_->SetContactListener(recorder_.get());
  world_->SetContactFilter(filter_.get());
  // Starting capacities, not limits: they spare the first steps from growing the lists.
  scratch_.reserve(16);
  shapeScratch_.reserve(16);
  bodies_.reserve(256);
  awakeBeforeStep_.reserve(256);
}

// Defined here, where the types held by the unique_ptr members are complete, as deleting them
// requires.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step(float seconds) {
  SyncBodiesFromTransforms();
  world_->Step(seconds, kVelocityIterations, kPositionIterations);
  WriteBodiesToTransforms();
  // Last, so that hooks see the poses of this step and may add or remove bodies while no walk over
  // bodies_ is under way.
  events_.Deliver();
}

void PhysicsWorld::AddBody(b2Body& body, Rigidbody2D& owner) {
  bodies_.push_back({&body, &owner, nullptr});
  Filed(bodies_.back(), bodies_.size() - 1);
}

void PhysicsWorld::AddBody(b2Body& body, Collider2D& owner) {
  bodies_.push_back({&body, nullptr, &owner});
  Filed(bodies_.back(), bodies_.size() - 1);
}

// The owner remembers its slot, so BodyMoved and RemoveBody reach the entry without a search.
void PhysicsWorld::Filed(OwnedBody& owned, std::size_t index) {
  if (owned.rigidbody)
    owned.rigidbody->bodyIndex_ = index;
  else
    owned.staticCollider->bodyIndex_ = index;
}

void PhysicsWorld::RemoveBody(std::size_t index) {
  // Erased in place, to keep Box2D's order; those behind it move up one.
  bodies_.erase(bodies_.begin() + static_cast<std::ptrdiff_t>(index));
  // Removing slot 1 of four moves slots 2 and 3 to 1 and 2. Their owners must be told, or they
  // would mark or remove another's body.
  for (std::size_t i = index; i < bodies_.size(); ++i) Filed(bodies_[i], i);
}

void PhysicsWorld::SyncBodiesFromTransforms() {
  awakeBeforeStep_.clear();
  // Syncing never creates or destroys bodies, so the list stays valid.
  for (auto it = bodies_.rbegin(); it != bodies_.rend(); ++it) {
    if (it->moved) {
      // Cleared before the sync, so that a move reported during it stays marked for the next step.
      it->moved = false;
      if (it->rigidbody)
        it->rigidbody->SyncFromTransform(scratch_);
      else
        it->staticCollider->SyncOwnBody();
    }
    // Asked after the sync, which wakes a rigidbody whose transform was moved.
    if (it->rigidbody && it->body->IsAwake()) awakeBeforeStep_.push_back(it->rigidbody);
  }
}

void PhysicsWorld::WriteBodiesToTransforms() {
  // Those that fell asleep in this step, then those awake after it.
  for (Rigidbody2D* rigidbody : awakeBeforeStep_)
    if (!rigidbody->body_->IsAwake()) rigidbody->WriteToTransform();
  // This also reaches bodies that the step itself woke. The loop above took only sleeping ones, so
  // no body is written twice.
  for (auto it = bodies_.rbegin(); it != bodies_.rend(); ++it)
    if (it->rigidbody && it->body->IsAwake()) it->rigidbody->WriteToTransform();
}

std::optional<RaycastHit2D> PhysicsWorld::Raycast(const glm::vec2& origin, const glm::vec2& direction, float distance,
                                                  LayerMask mask) const {
  const float length = glm::length(direction);
  // The negated comparisons refuse NaN as well as a zero direction or a negative distance.
  if (!(length > 0.0f) || !(distance >= 0.0f)) return std::nullopt;
  const glm::vec2 unit = direction / length;
  const b2Vec2 start(origin.x, origin.y);

  ContainingQuery inside(start, mask);
  world_->QueryAABB(&inside, BoxAround(start, b2_linearSlop));
  if (inside.found) return RaycastHit2D{ColliderOf(*inside.found), origin, 0.0f, -unit};
  // A ray of no length has no direction for Box2D to cast along, so only the containment test
  // answers it.
  if (distance == 0.0f) return std::nullopt;

  ClosestRay ray(mask);
  world_->RayCast(&ray, start, start + distance * b2Vec2(unit.x, unit.y));
  if (!ray.hit) return std::nullopt;
  // The fraction is relative to the whole ray: 0.25 of a distance of 8 is a hit 2 units away.
  return RaycastHit2D{ColliderOf(*ray.hit),
                      {ray.hitPoint.x, ray.hitPoint.y},
                      ray.hitFraction * distance,
                      {ray.hitNormal.x, ray.hitNormal.y}};
}

bool PhysicsWorld::MayOverlapBox(const glm::vec2& lowerBound, const glm::vec2& upperBound, LayerMask mask) const {
  AnyInMask any(mask);
  // Grown by the slop of the point tests that rays start with.
  b2AABB box;
  box.lowerBound = b2Vec2(lowerBound.x, lowerBound.y) - b2Vec2(b2_linearSlop, b2_linearSlop);
  box.upperBound = b2Vec2(upperBound.x, upperBound.y) + b2Vec2(b2_linearSlop, b2_linearSlop);
  // Box2D searches its enlarged bounds here, so true can also come from a shape slightly outside
  // the box.
  world_->QueryAABB(&any, box);
  return any.found;
}

std::size_t PhysicsWorld::OverlapCircle(const glm::vec2& center, float radius, LayerMask mask,
                                        std::vector<Collider2D*>& out) const {
  // Cleared before the radius is checked, so a refused radius leaves no results of an earlier call
  // behind.
  out.clear();
  if (!(radius > 0.0f)) return 0;
  const b2Vec2 c(center.x, center.y);
  CircleOverlap overlap(c, radius, mask, out);
  world_->QueryAABB(&overlap, BoxAround(c, radius));
  return out.size();
}

}  // namespace engine
