#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/objects/layer_mask.h"
#include "platform/physics/collider_shape.h"
#include "platform/physics/physics_event_queue.h"

class b2World;
class b2Body;

namespace engine {

class Collider2D;
class ContactRecorder;
class LayerFilter;
class ProjectSettings;
class Rigidbody2D;

struct RaycastHit2D {
  Collider2D* collider = nullptr;  // valid for the frame
  glm::vec2 point{0.0f};
  float distance = 0.0f;
  glm::vec2 normal{0.0f};
};

// The one Box2D world of a run, for all loaded scenes: gravity and the layer
// collision matrix from the project, the fixed step, the event queue and the
// scene queries. Bodies and fixtures come and go with the physics components.
class PhysicsWorld {
 public:
  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;

  explicit PhysicsWorld(const ProjectSettings& project);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // One fixed step: transforms moved by code into their bodies, the Box2D step,
  // body poses back into transforms, then the trigger and contact hooks.
  void Step(float seconds);

  // First collider along the segment whose layer is in `mask`, triggers
  // included. A ray starting inside a collider hits it at distance 0, with the
  // normal against the ray.
  std::optional<RaycastHit2D> Raycast(const glm::vec2& origin, const glm::vec2& direction, float distance,
                                      LayerMask mask) const;
  // Every collider (each once) overlapping the circle whose layer is in `mask`,
  // triggers included; `out` is cleared first and reused by the caller.
  std::size_t OverlapCircle(const glm::vec2& center, float radius, LayerMask mask, std::vector<Collider2D*>& out) const;
  // Whether a collider whose layer is in `mask` may be in the box: its bounds
  // overlap it. One quick search that is never false where a ray or an
  // overlap within the box would find something, so it can spare several.
  bool MayOverlapBox(const glm::vec2& lowerBound, const glm::vec2& upperBound, LayerMask mask) const;

  // For the physics components.
  b2World& Box2D() { return *world_; }
  PhysicsEventQueue& Events() { return events_; }
  // Scratch space for a collider describing its shapes.
  std::vector<ColliderShape>& ShapeScratch() { return shapeScratch_; }
  // Every body from its creation to its destruction, with the component it
  // stands for: a rigidbody's, or a static collider's own.
  void AddBody(b2Body& body, Rigidbody2D& owner);
  void AddBody(b2Body& body, Collider2D& owner);
  // `index`: where AddBody filed it.
  void RemoveBody(std::size_t index);
  // What a body stands on moved or changed layer since the last step (its
  // transform, a parent, a shape's object): only such bodies are synced
  // before the next step. `index` is where AddBody filed it.
  void BodyMoved(std::size_t index) { bodies_[index].moved = true; }

 private:
  struct OwnedBody {
    b2Body* body;
    Rigidbody2D* rigidbody;  // null for a static collider's own body
    Collider2D* staticCollider;
    bool moved = true;  // a new body is synced once in any case
  };

  void Filed(OwnedBody& owned, std::size_t index);

  void SyncBodiesFromTransforms();
  void WriteBodiesToTransforms();

  PhysicsEventQueue events_;
  std::unique_ptr<ContactRecorder> recorder_;
  std::unique_ptr<LayerFilter> filter_;
  std::unique_ptr<b2World> world_;
  // Oldest first; walked from the back, so in the order of Box2D's own body
  // list (newest first), without looking a handle up for each body. The
  // walk reads only this list for a body that did not move.
  std::vector<OwnedBody> bodies_;
  std::vector<Collider2D*> scratch_;  // the colliders of one body while syncing it
  std::vector<ColliderShape> shapeScratch_;
  // Box2D puts a body to sleep at the end of the step that last moved it, so
  // the bodies awake before a step are written back even if asleep after it.
  std::vector<Rigidbody2D*> awakeBeforeStep_;
};

}  // namespace engine
