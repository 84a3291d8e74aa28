// The stand-in menus: a key moves the start menu on to scene 1 and the main
// menu into the first level the player has not completed yet.
#include <gtest/gtest.h>

#include "flow/flow_test_support.h"
#include "flow/placeholder_menu.h"
#include "platform/game_object.h"
#include "platform/input/key_code.h"

namespace {

class PlaceholderMenuTest : public test::FlowTest {
 protected:
  void OpenMenu(bool startsLevel) {
    engine::GameObject::Create("Menu").AddComponent<game::PlaceholderMenu>().StartsLevel = startsLevel;
    Step();
  }
  void PressKey() {
    Runtime().GetInput().PressKey(engine::KeyCode::Return);
    Step();
    Runtime().GetInput().ReleaseKey(engine::KeyCode::Return);
    Step(3);
  }
};

TEST_F(PlaceholderMenuTest, NothingHappensUntilAKeyGoesDown) {
  OpenMenu(false);
  Step(30);
  EXPECT_EQ(LoadedScenes(), std::vector<std::string>({"boot"}));
}

TEST_F(PlaceholderMenuTest, TheStartMenuMovesOnToSceneOne) {
  OpenMenu(false);
  PressKey();
  EXPECT_EQ(LoadedScenes(), std::vector<std::string>({"second"}));
}

TEST_F(PlaceholderMenuTest, TheMainMenuStartsTheFirstLevelNotYetCompleted) {
  struct Case {
    int completedLevels;
    const char* expectedLevel;
  };
  // Once every level is done the last one is played again.
  for (const Case& c : {Case{0, "level_a"}, Case{2, "level_c"}, Case{6, "level_f"}}) {
    Restart();
    Boot();
    for (int i = 0; i < c.completedLevels; ++i) Level(static_cast<char>('A' + i)).MarkAsCompleted();
    OpenMenu(true);
    PressKey();
    ASSERT_NE(game::SceneController::CurrentLevel(), nullptr) << c.completedLevels;
    EXPECT_EQ(game::SceneController::CurrentLevel()->LevelSceneName(), c.expectedLevel) << c.completedLevels;
  }
}

}  // namespace
