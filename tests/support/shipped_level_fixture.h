#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "characters/battle_entity.h"
#include "control/key_binding.h"
#include "flow/loading_screen.h"
#include "platform/headless/headless_backend.h"
#include "platform/objects/instantiate.h"
#include "platform/runtime.h"
#include "platform/scenes/scene_manager.h"
#include "platform/time/time.h"
#include "support/runtime_fixture.h"

namespace test {

// A shipped level over the main world, as the game loads one, in a headless
// run that really draws.
template <typename Base = ::testing::Test>
class ShippedLevelFixture : public Base {
 protected:
  ShippedLevelFixture() {
    engine::RuntimeOptions options = ShippedContentOptions();
    options.backend = std::make_unique<engine::HeadlessBackend>();
    runtime_ = std::make_unique<engine::Runtime>(std::move(options));
  }
  ~ShippedLevelFixture() override { runtime_.reset(); }

  // `path` is the level's file under the content folder, as the scene list names it.
  void LoadLevel(const std::string& path) {
    // The overlay a level is loaded under: without it the level sends the player to the menu.
    engine::Instantiate(*runtime_->GetResources().LoadTemplate("templates/loading_screen.json"));
    engine::Instantiate(*runtime_->GetResources().LoadTemplate("templates/sound_controller.json"));
    runtime_->GetScenes().LoadScene("scenes/MainWorld.json");
    runtime_->RunFrame();
    runtime_->GetScenes().LoadScene(path, engine::LoadSceneMode::Additive);
    for (int frame = 0; frame < 3; ++frame) runtime_->RunFrame();
    // A path the scene list does not name loads nothing, and a test of it would prove nothing.
    if (runtime_->GetScenes().LoadedScenes().size() != 2) ADD_FAILURE() << path << " did not load";
    game::LoadingScreen::Hide();
  }

  std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace test
