#pragma once

#include <string>
#include <vector>

#include "characters/character_test_support.h"
#include "menus/menu_manager.h"
#include "platform/input/key_code.h"
#include "platform/objects/game_object.h"
#include "platform/objects/world.h"
#include "platform/render/screen.h"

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
  // A point of the 1920 x 1080 canvas (origin at its centre) in screen pixels.
  static glm::vec2 OnScreen(glm::vec2 canvasPoint) {
    return (canvasPoint + glm::vec2(960.0f, 540.0f)) *
           (glm::vec2(engine::kLogicalScreenSize) / glm::vec2(1920.0f, 1080.0f));
  }
  // A finger down and up at a point of the canvas.
  void TouchAt(glm::vec2 canvasPoint) {
    runtime_->GetInput().TouchDown(1, OnScreen(canvasPoint));
    Step();
    runtime_->GetInput().TouchUp(1, OnScreen(canvasPoint));
    Step(2);
  }
  // The pointer moved to a point of the canvas, then the left button pressed and released there.
  void ClickAt(glm::vec2 canvasPoint) {
    runtime_->GetInput().MoveMouse(OnScreen(canvasPoint));
    Step();
    Tap(engine::KeyCode::Mouse0);
    Step();
  }
  void SkipIntro() {
    Tap(engine::KeyCode::Return);
    Step();
  }
  int StoredCharacter() const { return runtime_->GetStore().GetInt("CharacterNo", 0); }
};

}  // namespace test
