#pragma once

#include <string>
#include <vector>

#include "characters/character_test_support.h"
#include "menus/menu_manager.h"
#include "platform/game_object.h"
#include "platform/input/key_code.h"
#include "platform/render/screen.h"
#include "platform/world.h"

namespace test {

// The game's own content started at its first scene, the start menu, with
// helpers to press keys and touch the screen as a player would.
class StartMenuTest : public GameContentTest {
 protected:
  StartMenuTest() { EXPECT_TRUE(runtime_->Start(0)); }

  game::MenuManager& Menu() const { return *runtime_->GetWorld().FindObjectOfType<game::MenuManager>(); }
  std::vector<std::string> LoadedScenes() const {
    std::vector<std::string> names;
    for (const engine::Scene* scene : runtime_->GetScenes().LoadedScenes()) names.push_back(scene->Name());
    return names;
  }
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds / frameSeconds_ + 0.5f)); }

  void Tap(engine::KeyCode key) {
    runtime_->GetInput().PressKey(key);
    Step();
    runtime_->GetInput().ReleaseKey(key);
    Step();
  }
  // A finger down and up at a point of the 1920 x 1080 canvas (origin at its centre).
  void TouchAt(glm::vec2 canvasPoint) {
    const glm::vec2 screen = (canvasPoint + glm::vec2(960.0f, 540.0f)) * (glm::vec2(engine::kLogicalScreenSize) / glm::vec2(1920.0f, 1080.0f));
    runtime_->GetInput().TouchDown(1, screen);
    Step();
    runtime_->GetInput().TouchUp(1, screen);
    Step(2);
  }
  void SkipIntro() {
    Tap(engine::KeyCode::Return);
    Step();
  }
  int StoredCharacter() const { return runtime_->GetStore().GetInt("CharacterNo", 0); }
};

}  // namespace test
