// The level row on its own, over small level lists: where selecting a tile
// scrolls the row, how fast, and what a row without an unlocked level does.
#include "menus/levels_window.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/extensions.h"
#include "core/player_profile.h"
#include "flow/scene_controller.h"
#include "menus/custom_button.h"
#include "menus/level_ui.h"
#include "menus/row_layout.h"
#include "platform/input/input.h"
#include "platform/objects/game_object.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "support/runtime_fixture.h"

namespace {

using engine::KeyCode;

// A level select window as the menu scene lays it out: a row of tiles 700
// units apart that follows the scroll bar, the template tile inside it.
class LevelsWindowTest : public ::testing::Test {
 protected:
  void Build(const std::string& fixture, std::initializer_list<const char*> completed = {}) {
    engine::RuntimeOptions options;
    options.assets = std::filesystem::path(GAME_FIXTURES_DIR) / "menus" / fixture;
    options.backend = std::make_unique<test::SteppedBackend>(&frameSeconds_);
    runtime_ = std::make_unique<engine::Runtime>(std::move(options));
    for (const char* level : completed) game::PlayerProfile::SetLevelIsCompleted(level);

    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    canvas_ = &canvas.AddComponent<engine::Canvas>();
    engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    engine::GameObject& windowObject = Element("LevelsWindow", canvas.GetTransform(), {1920, 1080});
    engine::GameObject& row = Element("Row", windowObject.GetTransform(), {600, 400});
    engine::GameObject& scroll = Element("Scroll", windowObject.GetTransform(), {600, 10});
    engine::GameObject& tile = Element("Tile", row.GetTransform(), {600, 400});
    Element("Name", tile.GetTransform(), {600, 80}).AddComponent<engine::Text>();
    tile.AddComponent<game::CustomButton>();
    game::LevelUI& levelUi = tile.AddComponent<game::LevelUI>();
    levelUi.LevelName = tile.Child(0).GetComponent<engine::Text>();

    scroll_ = &scroll.AddComponent<engine::ScrollBar>();
    scroll_->interactable = false;
    game::RowLayout& layout = row.AddComponent<game::RowLayout>();
    layout.Step = {700.0f, 0.0f};
    layout.Scroll = scroll_;
    window_ = &windowObject.AddComponent<game::LevelsWindow>();
    window_->LevelRef = &levelUi;
    window_->LevelsScroll = scroll_;
    window_->Init();
    Step(2);
  }
  static engine::GameObject& Element(const std::string& name, engine::Transform& parent, glm::vec2 size) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    object.AddComponent<engine::RectTransform>().sizeDelta = size;
    return object;
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) runtime_->RunFrame();
  }
  void Tap(KeyCode key) {
    runtime_->GetInput().PressKey(key);
    Step();
    runtime_->GetInput().ReleaseKey(key);
  }
  engine::GameObject& Tile(std::size_t index) const { return *window_->Levels().at(index); }
  static engine::GameObject* Focused() { return engine::EventSystem::Current()->CurrentSelectedGameObject(); }
  // Seconds until the scroll bar stops moving.
  float SecondsToSettle() {
    float previous = scroll_->Value();
    for (int frame = 1; frame <= 240; ++frame) {
      Step();
      if (scroll_->Value() == previous) return static_cast<float>(frame - 1) * frameSeconds_;
      previous = scroll_->Value();
    }
    return -1.0f;
  }

  float frameSeconds_ = 1.0f / 60.0f;
  std::unique_ptr<engine::Runtime> runtime_;
  engine::Canvas* canvas_ = nullptr;
  game::LevelsWindow* window_ = nullptr;
  engine::ScrollBar* scroll_ = nullptr;
};

TEST_F(LevelsWindowTest, WithOneLevelTheRowStandsAtZero) {
  Build("one_level");
  ASSERT_EQ(window_->Levels().size(), 1u);
  EXPECT_EQ(Focused(), &Tile(0));
  EXPECT_FLOAT_EQ(scroll_->Value(), 0.0f);
}

TEST_F(LevelsWindowTest, KeysScrollTheRowToTheFocusedTileAtScrollSpeedAndClicksDoNot) {
  Build("five_levels", {"one", "two", "three", "four", "five"});
  ASSERT_EQ(window_->Levels().size(), 5u);
  EXPECT_EQ(Focused(), &Tile(4)) << "the row opens on the last unlocked level";
  EXPECT_FLOAT_EQ(scroll_->Value(), 1.0f);

  // Last to first: the whole bar in one second at the default speed.
  game::Extensions::SetSelectedObject(Tile(0).GetComponent<game::CustomButton>());
  EXPECT_NEAR(SecondsToSettle(), 1.0f, 2.0f * frameSeconds_);
  EXPECT_FLOAT_EQ(scroll_->Value(), 0.0f);

  // Right three times from the first: the fourth of five tiles is at 0.75.
  for (int i = 0; i < 3; ++i) {
    Tap(KeyCode::RightArrow);
    Step();
  }
  EXPECT_EQ(Focused(), &Tile(3));
  EXPECT_LT(scroll_->Value(), 0.75f) << "it animates";
  SecondsToSettle();
  EXPECT_FLOAT_EQ(scroll_->Value(), 0.75f);

  // The mouse presses the second tile: it gets the focus, the row stays.
  const float scale = canvas_->ScaleFactor(glm::vec2(engine::kLogicalScreenSize));
  runtime_->GetInput().MoveMouse(Tile(1).GetComponent<engine::RectTransform>()->CanvasRect().Center() * scale);
  Step();
  runtime_->GetInput().PressKey(KeyCode::Mouse0);
  Step();
  EXPECT_EQ(Focused(), &Tile(1));
  Step(5);
  EXPECT_FLOAT_EQ(scroll_->Value(), 0.75f);
  // The release clicks it, which starts its level: the next frame replaces this scene.
  runtime_->GetInput().ReleaseKey(KeyCode::Mouse0);
  Step();
  EXPECT_EQ(game::SceneController::CurrentLevel(), Tile(1).GetComponent<game::LevelUI>()->LevelPreset());
}

TEST_F(LevelsWindowTest, WithNoUnlockedLevelTheRowOpensWithoutFocusAndContinueWouldStartTheFirstLevel) {
  Build("five_levels");
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_FALSE(Tile(i).GetComponent<game::CustomButton>()->interactable) << i;
    EXPECT_FALSE(Tile(i).GetComponent<game::LevelUI>()->LevelName->text.empty());
  }
  EXPECT_EQ(window_->LastUnlockedLevelGO(), nullptr);
  EXPECT_EQ(Focused(), nullptr);
  EXPECT_FLOAT_EQ(scroll_->Value(), 0.0f);
  ASSERT_NE(window_->LastUnlockedLevel(), nullptr);
  EXPECT_EQ(window_->LastUnlockedLevel()->LevelSceneName(), "one");

  // A locked tile that gets the focus by code does not scroll the row.
  engine::EventSystem::Current()->SetSelectedGameObject(&Tile(4));
  Step(10);
  EXPECT_FLOAT_EQ(scroll_->Value(), 0.0f);
}

}  // namespace
