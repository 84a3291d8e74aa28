#pragma once

#include <string>

#include <glm/glm.hpp>

#include "characters/character_test_support.h"
#include "platform/objects/game_object.h"
#include "platform/objects/instantiate.h"
#include "platform/render/camera.h"
#include "platform/runtime.h"
#include "platform/time/time.h"

namespace test {

// The shipped level furniture in a headless run over the game's content: a
// camera over the origin (so props there are on screen) and the sound
// controller, whose plays are counted by clip name.
class PropsTest : public GameContentTest {
 protected:
  PropsTest() {
    engine::GameObject& camera = engine::GameObject::Create("Camera");
    camera.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    camera.AddComponent<engine::Camera>().orthographicSize = 5.0f;
    engine::Instantiate(*runtime_->GetResources().LoadTemplate("templates/sound_controller.json"));
  }

  // A copy of the template standing at `at` before any of its hooks run, as a
  // level scene places it.
  engine::GameObject& Place(const std::string& templatePath, glm::vec2 at) {
    engine::GameObject& holder = engine::GameObject::Create("Level");
    holder.SetActive(false);
    holder.GetTransform().SetPosition({at, 0.0f});
    engine::GameObject& copy =
        engine::Instantiate(*runtime_->GetResources().LoadTemplate(templatePath), &holder.GetTransform());
    holder.SetActive(true);
    return copy;
  }

  int Layer(const std::string& name) const { return runtime_->GetProject().LayerByName(name); }

  static void MoveTo(engine::GameObject& object, glm::vec2 at) { object.GetTransform().SetPosition({at, 0.0f}); }

  int Plays(const std::string& clipName) const {
    const auto& counts = runtime_->GetAudio().PlayCounts();
    auto it = counts.find(clipName);
    return it == counts.end() ? 0 : it->second;
  }

  // Frames until `seconds` of game time have passed.
  void StepSeconds(float seconds) {
    const double until = engine::Time::GameTime() + seconds;
    while (engine::Time::GameTime() < until - 1e-6) Step();
  }
};

}  // namespace test
