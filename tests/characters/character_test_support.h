#pragma once

#include <filesystem>
#include <memory>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "characters/battle_entity.h"
#include "characters/character.h"
#include "characters/input_base_class.h"
#include "control/key_binding.h"
#include "platform/objects/game_object.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/runtime.h"
#include "platform/time/time.h"
#include "support/runtime_fixture.h"

namespace test {

// A provider whose every value the test sets.
class FakeInput : public game::InputBaseClass {
 public:
  game::InputController* Controller() const override { return controller; }
  glm::vec2 MoveAxis() const override { return moveAxis; }
  glm::vec2 AimPos() const override { return aimPos; }
  bool Jump() const override { return jump; }
  bool Shot() const override { return shot; }
  bool ShotPressed() const override { return shotPressed; }
  bool Reload() const override { return reload; }
  bool NextGun() const override { return nextGun; }
  bool Interaction() const override { return interaction; }
  bool EnabledControl() const override { return enabled; }
  void UpdateInput() override { ++updates; }

  game::InputController* controller = nullptr;
  glm::vec2 moveAxis{0.0f};
  glm::vec2 aimPos{100.0f, 0.0f};
  bool jump = false;
  bool shot = false;
  bool shotPressed = false;
  bool reload = false;
  bool nextGun = false;
  bool interaction = false;
  bool enabled = true;
  int updates = 0;

 protected:
  void SetController(game::InputController* c) override { controller = c; }
  void SetEnabledControl(bool e) override { enabled = e; }
};

// A headless run over the game's own content (its layers, masks, templates and
// descriptions), with the profile in memory.
class GameContentTest : public ::testing::Test {
 protected:
  // Frames of `frameSeconds_` that draw nothing, unless a drawing back end is given.
  explicit GameContentTest(std::unique_ptr<engine::Backend> backend = nullptr) {
    engine::RuntimeOptions options = test::ShippedContentOptions();
    options.backend = backend ? std::move(backend) : std::make_unique<SteppedBackend>(&frameSeconds_);
    runtime_ = std::make_unique<engine::Runtime>(std::move(options));
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) runtime_->RunFrame();
  }

  // A static box on the ground layer whose top is at `top`.
  engine::GameObject& Ground(float x, float top, float width = 4.0f) {
    engine::GameObject& ground = engine::GameObject::Create("Ground");
    ground.SetLayer(runtime_->GetProject().LayerByName("Ground"));
    ground.GetTransform().SetPosition({x, top - 0.5f, 0.0f});
    ground.AddComponent<engine::BoxCollider2D>().SetSize({width, 1.0f});
    return ground;
  }

  // The first playable character, steered by a fake provider.
  game::Character& Hero(glm::vec3 at = {0.0f, 0.0f, 0.0f}) {
    const auto* description =
        runtime_->GetResources().Load<game::GameBalance::CharacterDescription>("Hero1Description");
    game::Character* character = game::Character::CreateCharacter(at, description);
    EXPECT_NE(character, nullptr);
    input_ = &engine::GameObject::Create("Input").AddComponent<FakeInput>();
    character->SetInput(input_);
    return *character;
  }

  float frameSeconds_ = 1.0f / 60.0f;
  std::unique_ptr<engine::Runtime> runtime_;
  FakeInput* input_ = nullptr;
};

}  // namespace test
