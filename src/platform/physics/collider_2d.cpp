#include "platform/physics/collider_2d.h"

#include <cmath>

#include <box2d/box2d.h>

#include "platform/log.h"
#include "platform/objects/game_object.h"
#include "platform/physics/layer_filter.h"
#include "platform/physics/physics_user_data.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/resources/type_registry.h"
#include "platform/runtime.h"

namespace engine {

namespace {

PhysicsWorld& Physics() { return Runtime::Current().GetPhysics(); }

b2Vec2 ToB2(const glm::vec2& v) { return {v.x, v.y}; }

// Box2D welds points closer than its slop and cannot simulate what is left.
bool IsUsable(const ColliderShape& shape) {
  switch (shape.kind) {
    case ColliderShape::Kind::Circle:
      return shape.radius > b2_linearSlop;
    case ColliderShape::Kind::Edge:
      return glm::distance(shape.points[0], shape.points[1]) > b2_linearSlop;
    case ColliderShape::Kind::Polygon: {
      float twiceArea = 0.0f;
      for (int i = 0; i < shape.count; ++i) {
        const glm::vec2& a = shape.points[static_cast<std::size_t>(i)];
        const glm::vec2& b = shape.points[static_cast<std::size_t>((i + 1) % shape.count)];
        if (glm::distance(a, b) <= b2_linearSlop) return false;
        twiceArea += a.x * b.y - a.y * b.x;
      }
      return std::abs(twiceArea) > 2.0f * b2_linearSlop * b2_linearSlop;
    }
  }
  return false;
}

b2Shape::Type Box2DType(ColliderShape::Kind kind) {
  switch (kind) {
    case ColliderShape::Kind::Circle:
      return b2Shape::e_circle;
    case ColliderShape::Kind::Edge:
      return b2Shape::e_edge;
    case ColliderShape::Kind::Polygon:
      break;
  }
  return b2Shape::e_polygon;
}

// Writes the geometry into a Box2D shape of the matching type.
void Shape(const ColliderShape& shape, b2Shape& out) {
  switch (shape.kind) {
    case ColliderShape::Kind::Circle: {
      auto& circle = static_cast<b2CircleShape&>(out);
      circle.m_p = ToB2(shape.points[0]);
      circle.m_radius = shape.radius;
      return;
    }
    case ColliderShape::Kind::Edge:
      static_cast<b2EdgeShape&>(out).SetTwoSided(ToB2(shape.points[0]), ToB2(shape.points[1]));
      return;
    case ColliderShape::Kind::Polygon: {
      b2Vec2 points[4];
      for (int i = 0; i < shape.count; ++i) points[i] = ToB2(shape.points[static_cast<std::size_t>(i)]);
      static_cast<b2PolygonShape&>(out).Set(points, shape.count);  // any winding: it takes the hull
      return;
    }
  }
}

void DropUnusable(std::vector<ColliderShape>& shapes) {
  std::erase_if(shapes, [](const ColliderShape& s) { return !IsUsable(s); });
}

}  // namespace

void Collider2D::DescribeFields(Fields<Collider2D>& f) {
  f.Add("isTrigger", &Collider2D::isTrigger_).Add("offset", &Collider2D::offset_);
}

void Collider2D::SetIsTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  // Anew rather than Box2D's SetSensor, so every pair ends as the kind it began.
  if (!InWorld()) return;
  Detach();
  Attach();
}

void Collider2D::SetOffset(const glm::vec2& offset) {
  offset_ = offset;
  GeometryChanged();
}

void Collider2D::GeometryChanged() {
  // Rebuilt rather than changed in place: Box2D never shrinks a proxy's box, and
  // a shape set up smaller than its default would keep paying for the default's.
  if (!InWorld()) return;
  DestroyFixtures();
  BuildFixtures(placement_);
}

void Collider2D::OnEnable() { Attach(); }

void Collider2D::OnDisable() {
  Detach();
  // The touching pairs' exits, now that Box2D has returned and both sides still exist.
  Physics().Events().Deliver();
}

void Collider2D::OnDestroy() { Detach(); }

Rigidbody2D* Collider2D::NearestRigidbody() const {
  for (const GameObject* o = &GetGameObject(); o; o = o->Parent())
    if (Rigidbody2D* rigidbody = o->GetComponent<Rigidbody2D>(); rigidbody && !rigidbody->IsBeingDestroyed())
      return rigidbody;
  return nullptr;
}

const Transform& Collider2D::BodyTransform() const {
  const Rigidbody2D* rigidbody = rigidbody_.Get();
  return rigidbody ? rigidbody->GetTransform() : GetTransform();
}

void Collider2D::Attach() {
  if (InWorld()) return;
  if (Rigidbody2D* rigidbody = NearestRigidbody()) {
    rigidbody_ = rigidbody;
    body_ = rigidbody->EnsureBody();
    ownsBody_ = false;
  } else {
    rigidbody_.Reset();
    const RigidPose2D pose = WorldRigidPose(GetTransform());
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = ToB2(pose.position);
    def.angle = pose.Angle();
    def.userData.pointer = PackHandle(GetHandle());
    body_ = Physics().Box2D().CreateBody(&def);
    Physics().AddBody(*body_, *this);
    ownsBody_ = true;
  }
  layer_ = Layer();
  const Transform& bodyTransform = BodyTransform();
  depth_ = &bodyTransform == &GetTransform()           ? Depth::OnBodyObject
           : GetTransform().Parent() == &bodyTransform ? Depth::DirectChild
                                                       : Depth::Deeper;
  placement_ = PlacementInBody(WorldRigidPose(bodyTransform));
  BuildFixtures(placement_);
  // On its body's object, the body hears of every move itself.
  WatchPlacement(ownsBody_ || depth_ != Depth::OnBodyObject);
  BodyMoved();
}

void Collider2D::BodyMoved() {
  if (ownsBody_)
    Physics().BodyMoved(bodyIndex_);
  else if (Rigidbody2D* rigidbody = rigidbody_.Get())
    rigidbody->BodyMoved();
}

void Collider2D::Detach() {
  if (!InWorld()) return;
  WatchPlacement(false);
  DestroyFixtures();
  if (ownsBody_) {
    Physics().RemoveBody(bodyIndex_);
    Physics().Box2D().DestroyBody(body_);
  }
  body_ = nullptr;
  ownsBody_ = false;
  if (Rigidbody2D* rigidbody = rigidbody_.Get()) rigidbody->ApplyMass();
  rigidbody_.Reset();
}

Affine2D Collider2D::PlacementInBody(const RigidPose2D& bodyPose) const {
  const Transform& bodyTransform = BodyTransform();
  const Affine2D bodyLinear{bodyPose.InverseRotation() * bodyTransform.WorldPlacement().linear, glm::vec2(0.0f)};
  return bodyLinear * AffineBelow(GetTransform(), bodyTransform);
}

void Collider2D::SyncOwnBody() {
  // By the world change count, which also tells when a parent moved: a level
  // piece filed under a group object is not re-posed every step.
  const Transform& own = GetTransform();
  const std::uint64_t worldChange = own.WorldChangeCount();
  if (worldChange == syncedWorldChange_ && layer_ == Layer()) return;
  const RigidPose2D pose = WorldRigidPose(own);
  const b2Transform& current = body_->GetTransform();
  if (!pose.NearlyEquals({{current.p.x, current.p.y}, {current.q.c, current.q.s}}))
    body_->SetTransform(ToB2(pose.position), pose.Angle());
  SyncFromTransform(pose);
  syncedWorldChange_ = worldChange;
}

void Collider2D::SyncFromTransform(const RigidPose2D& bodyPose) {
  if (layer_ != Layer()) {
    layer_ = Layer();
    for (b2Fixture* fixture : fixtures_) fixture->SetFilterData(LayerFilter::ForLayer(layer_));
  }
  syncedChange_ = GetTransform().ChangeCount();
  const Affine2D placement = PlacementInBody(bodyPose);
  if (placement.NearlyEquals(placement_)) return;
  placement_ = placement;
  if (!UpdateFixturesInPlace(placement)) {
    DestroyFixtures();
    BuildFixtures(placement);
  }
}

void Collider2D::BuildFixtures(const Affine2D& placement) {
  std::vector<ColliderShape>& shapes = Physics().ShapeScratch();
  shapes.clear();
  DescribeShapes(placement, shapes);
  const std::size_t described = shapes.size();
  DropUnusable(shapes);
  if (shapes.size() != described) Log::Error("A collider shape is too small to simulate and is left out", this);
  for (const ColliderShape& shape : shapes) {
    b2PolygonShape polygon;
    b2CircleShape circle;
    b2EdgeShape edge;
    b2Shape* box2dShape = shape.kind == ColliderShape::Kind::Circle ? static_cast<b2Shape*>(&circle)
                          : shape.kind == ColliderShape::Kind::Edge ? static_cast<b2Shape*>(&edge)
                                                                    : static_cast<b2Shape*>(&polygon);
    Shape(shape, *box2dShape);
    b2FixtureDef def;
    def.shape = box2dShape;
    def.density = 1.0f;
    def.isSensor = isTrigger_;
    def.filter = LayerFilter::ForLayer(layer_);
    def.userData.pointer = PackHandle(GetHandle());
    fixtures_.push_back(body_->CreateFixture(&def));
  }
  if (Rigidbody2D* rigidbody = rigidbody_.Get()) {
    // Listed even without fixtures: the body must detach every collider on it
    // when it goes, or one left without shapes would keep the freed body.
    rigidbody->ShapesBuilt(*this);
    rigidbody->ApplyMass();
  }
  body_->SetAwake(true);
}

bool Collider2D::UpdateFixturesInPlace(const Affine2D& placement) {
  std::vector<ColliderShape>& shapes = Physics().ShapeScratch();
  shapes.clear();
  DescribeShapes(placement, shapes);
  if (shapes.size() != fixtures_.size()) return false;
  for (std::size_t i = 0; i < shapes.size(); ++i)
    if (!IsUsable(shapes[i]) || fixtures_[i]->GetType() != Box2DType(shapes[i].kind)) return false;
  // Changing shapes in place keeps the touching pairs: a character turning round
  // must not leave and re-enter the ground under its feet.
  for (std::size_t i = 0; i < shapes.size(); ++i) Shape(shapes[i], *fixtures_[i]->GetShape());
  body_->SetTransform(body_->GetPosition(), body_->GetAngle());  // refits the broad phase
  if (Rigidbody2D* rigidbody = rigidbody_.Get()) rigidbody->ApplyMass();
  body_->SetAwake(true);
  return true;
}

void Collider2D::DestroyFixtures() {
  for (b2Fixture* fixture : fixtures_) body_->DestroyFixture(fixture);
  fixtures_.clear();
  if (Rigidbody2D* rigidbody = rigidbody_.Get()) rigidbody->ShapesDestroyed(*this);
}

namespace {
[[maybe_unused]] const bool registered = RegisterComponent<Collider2D, Behaviour>("Collider2D");
}  // namespace

}  // namespace engine
