#include "platform/physics/rigidbody_2d.h"

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include <box2d/box2d.h>

#include "platform/objects/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_user_data.h"
#include "platform/physics/physics_world.h"
#include "platform/resources/type_registry.h"
#include "platform/runtime.h"

namespace engine {

namespace {
b2BodyType Box2DType(RigidbodyType2D type) {
  return type == RigidbodyType2D::Kinematic ? b2_kinematicBody : b2_dynamicBody;
}
}  // namespace

void Rigidbody2D::DescribeFields(Fields<Rigidbody2D>& f) {
  f.Add("bodyType", &Rigidbody2D::bodyType_)
      .Add("mass", &Rigidbody2D::mass_)
      .Add("gravityScale", &Rigidbody2D::gravityScale_)
      .Add("linearDrag", &Rigidbody2D::linearDrag_)
      .Add("freezeRotation", &Rigidbody2D::freezeRotation_)
      .Add("slidesDownWalls", &Rigidbody2D::slidesDownWalls_);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  bodyType_ = type;
  if (!body_) return;
  body_->SetType(Box2DType(type));
  ApplyMass();
}

void Rigidbody2D::SetMass(float mass) {
  mass_ = mass;
  if (body_) ApplyMass();
}

void Rigidbody2D::SetGravityScale(float scale) {
  gravityScale_ = scale;
  if (body_) body_->SetGravityScale(scale);
}

void Rigidbody2D::SetLinearDrag(float drag) {
  linearDrag_ = drag;
  if (body_) body_->SetLinearDamping(drag);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  if (!body_) return;
  body_->SetFixedRotation(freeze);
  ApplyMass();
}

glm::vec2 Rigidbody2D::Velocity() const {
  if (!body_) return velocity_;
  const b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(const glm::vec2& velocity) {
  velocity_ = velocity;
  if (body_) body_->SetLinearVelocity({velocity.x, velocity.y});
}

void Rigidbody2D::AddForce(const glm::vec2& force, ForceMode2D mode) {
  if (!body_ || IsKinematic()) return;
  if (mode == ForceMode2D::Impulse)
    body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
  else
    body_->ApplyForceToCenter({force.x, force.y}, true);
}

void Rigidbody2D::OnEnable() {
  EnsureBody();
  // Colliders below that joined the world before this body existed move onto it.
  GetGameObject().VisitComponentsInTree<Collider2D>([this](Collider2D& collider) {
    if (collider.InWorld() && collider.NearestRigidbody() == this && collider.rigidbody_.Get() != this) {
      collider.Detach();
      collider.Attach();
    }
  });
}

void Rigidbody2D::OnDisable() {
  DestroyBody();
  Runtime::Current().GetPhysics().Events().Deliver();
}

void Rigidbody2D::OnDestroy() { DestroyBody(); }

b2Body* Rigidbody2D::EnsureBody() {
  if (body_) return body_;
  const RigidPose2D pose = WorldRigidPose(GetTransform());
  b2BodyDef def;
  def.type = Box2DType(bodyType_);
  def.position = {pose.position.x, pose.position.y};
  def.angle = pose.Angle();
  def.linearVelocity = {velocity_.x, velocity_.y};
  def.gravityScale = gravityScale_;
  def.linearDamping = linearDrag_;
  def.fixedRotation = freezeRotation_;
  def.userData.pointer = PackHandle(GetHandle());
  PhysicsWorld& physics = Runtime::Current().GetPhysics();
  body_ = physics.Box2D().CreateBody(&def);
  physics.AddBody(*body_, *this);
  writtenAngle_ = def.angle;
  WatchPlacement(true);
  return body_;
}

void Rigidbody2D::DestroyBody() {
  if (!body_) return;
  velocity_ = Velocity();
  // Taken whole, since each collider leaving takes itself off the list, and
  // handed back empty afterwards: pooled projectiles come and go every shot,
  // and their next body reuses the list's room.
  std::vector<Collider2D*> leaving = std::exchange(colliders_, {});
  for (auto it = leaving.rbegin(); it != leaving.rend(); ++it) (*it)->Detach();
  PhysicsWorld& physics = Runtime::Current().GetPhysics();
  WatchPlacement(false);
  physics.RemoveBody(bodyIndex_);
  physics.Box2D().DestroyBody(body_);
  body_ = nullptr;
  // Colliders still in play (only this component went) fall back to the next
  // body up, or stand on their own.
  for (auto it = leaving.rbegin(); it != leaving.rend(); ++it) {
    Collider2D& collider = **it;
    if (collider.IsActiveAndEnabled() && !collider.IsBeingDestroyed() && !collider.GetGameObject().IsBeingDestroyed())
      collider.Attach();
  }
  if (colliders_.empty()) {
    leaving.clear();
    colliders_.swap(leaving);
  }
}

void Rigidbody2D::ApplyMass() {
  if (!body_ || body_->GetType() != b2_dynamicBody) return;
  body_->ResetMassData();
  b2MassData data;
  body_->GetMassData(&data);
  // The shapes keep deciding the centre and the spread of the mass.
  const float mass = mass_ > 0.0f ? mass_ : 1.0f;
  data.I *= mass / data.mass;
  data.mass = mass;
  body_->SetMassData(&data);
}

void Rigidbody2D::SyncFromTransform(std::vector<Collider2D*>& colliders) {
  // Through the object, whose inline accessors keep this per-step walk cheap.
  const GameObject& object = GetGameObject();
  const Transform& transform = object.GetTransform();
  const bool unmoved = transform.ChangeCount() == syncedChange_ && !object.Parent();
  std::optional<RigidPose2D> pose;
  if (!unmoved) {
    pose = WorldRigidPose(transform);
    const b2Transform& current = body_->GetTransform();
    if (!pose->NearlyEquals({{current.p.x, current.p.y}, {current.q.c, current.q.s}})) {
      body_->SetTransform({pose->position.x, pose->position.y}, pose->Angle());
      body_->SetAwake(true);
      writtenAngle_ = body_->GetAngle();
    }
    syncedChange_ = transform.ChangeCount();
  }
  // Colliders that may need new shapes are gathered first: new shapes can mean
  // new fixtures, which reorder the list walked here.
  colliders.clear();
  for (auto it = colliders_.rbegin(); it != colliders_.rend(); ++it)
    if (!(unmoved && (*it)->PlacementUnchanged())) colliders.push_back(*it);
  for (Collider2D* collider : colliders) {
    if (!pose) pose = WorldRigidPose(transform);
    collider->SyncFromTransform(*pose);
  }
  ListenForMoves();
}

void Rigidbody2D::BodyMoved() { Runtime::Current().GetPhysics().BodyMoved(bodyIndex_); }

void Rigidbody2D::ListenForMoves() const {
  (void)GetTransform().WorldPlacement();
  for (const Collider2D* collider : colliders_) (void)collider->GetTransform().WorldPlacement();
}

void Rigidbody2D::WriteToTransform() {
  const GameObject& object = GetGameObject();
  Transform& transform = object.GetTransform();
  // Its own pose written back is no move to hear of. Shapes on objects below
  // hear of it, and have the body synced once more.
  writingPose_ = true;
  const b2Vec2& p = body_->GetPosition();
  if (object.Parent()) transform.SetPosition({p.x, p.y, transform.Position().z});
  // A body at rest leaves its object untouched, so that nothing below it (a
  // character's parts) is marked moved and re-culled for a step without motion.
  else if (const glm::vec3& local = transform.LocalPosition(); local.x != p.x || local.y != p.y)
    transform.SetLocalPosition({p.x, p.y, local.z});
  const float angle = body_->GetAngle();
  if (angle != writtenAngle_) {
    writtenAngle_ = angle;
    transform.SetRotation(glm::angleAxis(angle, glm::vec3(0.0f, 0.0f, 1.0f)));
  }
  writingPose_ = false;
  syncedChange_ = transform.ChangeCount();
  (void)transform.WorldPlacement();  // so that the next move by code is heard
}

void Rigidbody2D::ShapesBuilt(Collider2D& collider) {
  ShapesDestroyed(collider);
  colliders_.push_back(&collider);
}

void Rigidbody2D::ShapesDestroyed(Collider2D& collider) { std::erase(colliders_, &collider); }

namespace {
[[maybe_unused]] const bool registered =
    RegisterEnum<RigidbodyType2D>({{"Dynamic", RigidbodyType2D::Dynamic}, {"Kinematic", RigidbodyType2D::Kinematic}}) &&
    RegisterComponent<Rigidbody2D, Component>("Rigidbody2D");
}  // namespace

}  // namespace engine
