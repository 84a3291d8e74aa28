/*
 * Builds physics scenes from one call per object and records the events those objects receive.
 * Object makes a placed game object on a layer, and Box and Body attach components to it,
 * returning references so that a test can adjust them afterwards. Ground also attaches a
 * PhysicsEventLog, which puts triggers and contacts into one list, so a test can compare the order
 * in which they came.
 */
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/objects/game_object.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/contact_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "support/runtime_fixture.h"

namespace test {

// Records the physics hooks its object receives, naming the other object.
class PhysicsEventLog : public engine::Behaviour {
 public:
  int enters = 0;
  int exits = 0;
  // Names are copied into the lines at once, so they stay readable after the other object is
  // destroyed.
  std::vector<std::string> lines;
  std::vector<engine::Contact2D> contacts;

 protected:
  void OnTriggerEnter(engine::Collider2D& other) override {
    ++enters;
    lines.push_back("enter " + other.GetGameObject().Name());
  }
  void OnTriggerExit(engine::Collider2D& other) override {
    ++exits;
    lines.push_back("exit " + other.GetGameObject().Name());
  }
  // Contacts leave the two counters alone: those count triggers only.
  void OnContactBegin(const engine::Contact2D& contact) override {
    contacts.push_back(contact);
    lines.push_back("contact " + contact.other->GetGameObject().Name());
  }
};

class PhysicsTest : public RuntimeTest {
 protected:
  static engine::GameObject& Object(const std::string& name, glm::vec2 position, int layer = 0,
                                    engine::Transform* parent = nullptr) {
    engine::GameObject& object = engine::GameObject::Create(name, parent);
    object.SetLayer(layer);
    // The position is local: with an unscaled parent, {0, -0.5} lies half a unit below the parent.
    object.GetTransform().SetLocalPosition({position, 0.0f});
    return object;
  }
  static engine::BoxCollider2D& Box(engine::GameObject& object, glm::vec2 size, bool trigger = false) {
    auto& box = object.AddComponent<engine::BoxCollider2D>();
    box.SetSize(size);
    box.SetIsTrigger(trigger);
    return box;
  }
  // A static box, with a log.
  static PhysicsEventLog& Ground(const std::string& name, glm::vec2 position, glm::vec2 size, int layer = kGround) {
    engine::GameObject& object = Object(name, position, layer);
    Box(object, size);
    return object.AddComponent<PhysicsEventLog>();
  }
  static engine::Rigidbody2D& Body(engine::GameObject& object, float gravityScale = 1.0f) {
    auto& body = object.AddComponent<engine::Rigidbody2D>();
    body.SetGravityScale(gravityScale);
    // Without rotation a box stays upright, so one 1 unit high rests with its centre 0.5 above the
    // ground.
    body.SetFreezeRotation(true);
    return body;
  }

  static constexpr int kGround = 8;
  static constexpr int kPlayer = 9;
  static constexpr int kEnemy = 10;
};

}  // namespace test
