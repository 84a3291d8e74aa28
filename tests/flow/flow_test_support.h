#pragma once

#include <string>
#include <vector>

#include "core/b.h"
#include "flow/loading_screen.h"
#include "flow/scene_controller.h"
#include "support/runtime_fixture.h"

namespace test {

// A run started on the fixture's boot scene, which keeps a sound controller and
// a loading screen (overlay hidden) across loads. The fixture's levels, in order:
// A (music), B, C under the previous-level rule; D needs B and its scene is not
// in the scene list; E needs a position outside the list; F is always open.
class FlowTest : public RuntimeTest {
 protected:
  using LevelPreset = game::SceneController::LevelPreset;

  FlowTest() { Boot(); }

  void Boot() { ASSERT_TRUE(Runtime().Start(Scenes().SceneIndex("boot"))); }

  const LevelPreset& Level(char letter) const {
    return game::B::Levels()->Levels().at(static_cast<std::size_t>(letter - 'A'));
  }
  static bool OverlayShown() { return game::LoadingScreen::Instance()->LoadingScreenObject->ActiveSelf(); }
  std::vector<std::string> LoadedScenes() {
    std::vector<std::string> names;
    for (const engine::Scene* scene : Scenes().LoadedScenes()) names.push_back(scene->Name());
    return names;
  }
};

}  // namespace test
