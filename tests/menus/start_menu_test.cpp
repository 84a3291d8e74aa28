// The start menu as it ships: its intro, panels, Escape, and the choice of the
// player's character, driven by keys, pad buttons and touches.
#include <functional>

#include <gtest/gtest.h>

#include "core/b.h"
#include "flow/level_settings.h"
#include "menus/menu_test_support.h"
#include "platform/time/time.h"

namespace {

using engine::KeyCode;

// Plays the start menu scene inside the test process, with input from the helpers of StartMenuTest
// or direct calls to the menu's own operations. Panel changes show at once, whereas scene changes
// are requested and need a few frames, hence the Step(3) before the loaded scenes are read. The
// intro lies over the first panel, so tests that use the buttons skip it first. Loading a scene
// again replaces its MenuManager, so fetch it with Menu() after each load.
class MenuManagerTest : public test::StartMenuTest {};

TEST_F(MenuManagerTest, TheIntroClosesAtDestroyTimeAndTheSoundObjectIsSwitchedOnAgainAtThirtySeconds) {
  game::MenuManager& menu = Menu();
  Step();
  EXPECT_TRUE(menu.panel1->ActiveSelf());
  EXPECT_TRUE(menu.videoManager->ActiveSelf());
  EXPECT_FALSE(menu.enableSoundManager->ActiveSelf());
  // Stops 0.1 s short of destroyTime, and the 0.2 s below carry it 0.1 s past, so the closing is
  // caught from both sides.
  StepSeconds(menu.destroyTime - 0.1f);
  EXPECT_TRUE(menu.videoManager->ActiveSelf());
  StepSeconds(0.2f);
  EXPECT_FALSE(menu.videoManager->ActiveSelf());
  EXPECT_TRUE(menu.enableSoundManager->ActiveSelf());

  // Switched off by hand, as otherwise the second switch-on could not be told from the first.
  menu.enableSoundManager->SetActive(false);
  // From destroyTime + 0.1 this leads to 0.2 s before kEnableSoundSeconds; the last 0.3 s end 0.1
  // s after it.
  StepSeconds(game::MenuManager::kEnableSoundSeconds - menu.destroyTime - 0.3f);
  EXPECT_FALSE(menu.enableSoundManager->ActiveSelf());
  StepSeconds(0.3f);
  EXPECT_TRUE(menu.enableSoundManager->ActiveSelf());
  EXPECT_EQ(LoadedScenes(), std::vector<std::string>({"StartMenu"}));
}

TEST_F(MenuManagerTest, ClickReturnPadButtonOrTapSkipsTheIntro) {
  struct Case {
    const char* name;
    std::function<void()> skip;
  };
  const Case cases[] = {
      {"Return", [this] { Tap(KeyCode::Return); }},
      {"pad button 0", [this] { Tap(engine::JoystickButtonKey(0)); }},
      {"click",
       [this] {
         // These are screen pixels, while TouchAt takes canvas units: its {700, 400} becomes (700
         // + 960) * 2/3, about 1107, by (400 + 540) * 2/3, about 627.
         runtime_->GetInput().MoveMouse({300, 200});
         Step();
         Tap(KeyCode::Mouse0);
       }},
      {"tap",
       [this] {
         TouchAt({700, 400});
       }},
  };
  // Each later case comes back to the start menu, as the main menu's Escape
  // does: nothing left over from the first visit may cover it.
  for (const Case& c : cases) {
    // The address tells the first case from the rest; it runs in the scene the fixture has already
    // started.
    if (&c != cases) {
      runtime_->GetScenes().LoadSceneNow(0);
      Step();
    }
    game::MenuManager& menu = Menu();
    Step(5);
    ASSERT_TRUE(menu.videoManager->ActiveSelf()) << c.name;
    c.skip();
    Step();
    EXPECT_FALSE(menu.videoManager->ActiveSelf()) << c.name;
    // The skip does not press the first panel's button behind the intro.
    EXPECT_TRUE(menu.panel1->ActiveSelf()) << c.name;
    // An open second panel would mean that the press had also reached the play button.
    EXPECT_FALSE(menu.panel2->ActiveSelf()) << c.name;
  }
}

TEST_F(MenuManagerTest, EscapeOnTheSecondAndThirdPanelsReturnsToTheFirstAndNeverLeaves) {
  game::MenuManager& menu = Menu();
  SkipIntro();
  // Member function pointers let one loop body check both panels that Escape has to close.
  for (void (game::MenuManager::*open)() :
       {&game::MenuManager::PressPlayButton, &game::MenuManager::PressControlsButton}) {
    (menu.*open)();
    EXPECT_FALSE(menu.panel1->ActiveSelf());
    Tap(KeyCode::Escape);
    EXPECT_TRUE(menu.panel1->ActiveSelf());
    EXPECT_FALSE(menu.panel2->ActiveSelf());
    EXPECT_FALSE(menu.panel3->ActiveSelf());
  }
  Tap(KeyCode::Escape);
  // Ten frames give a wrongly requested scene change time to show.
  Step(10);
  EXPECT_TRUE(menu.panel1->ActiveSelf());
  EXPECT_EQ(LoadedScenes(), std::vector<std::string>({"StartMenu"}));
}

TEST_F(MenuManagerTest, ChoosingTheSecondCharacterByKeysStoresTwoOpensSceneOneAndTheLevelSpawnsIt) {
  SkipIntro();
  Tap(KeyCode::Return);  // play
  Tap(KeyCode::RightArrow);
  Tap(KeyCode::Return);
  // The choice is stored before the scene changes, so the level can read it later.
  EXPECT_EQ(StoredCharacter(), 2);
  Step(3);
  EXPECT_EQ(LoadedScenes(), std::vector<std::string>({"MainMenu"}));

  // Starts the level directly, leaving out the main menu's own keys.
  game::B::Levels()->LevelBySceneName("level1")->LoadLevel();
  Step(5);
  const game::BattleEntity* battle = game::BattleEntity::Instance();
  ASSERT_TRUE(battle && battle->ControlledCharacter());
  EXPECT_EQ(battle->ControlledCharacter()->Description()->Name(), "Hero2Description");
}

TEST_F(MenuManagerTest, ATapOrAClickOnACharacterCardChoosesIt) {
  struct Case {
    const char* name;
    std::function<void(glm::vec2)> press;
    float cardX;
    int character;
  };
  const Case cases[] = {{"tap", [this](glm::vec2 at) { TouchAt(at); }, 520, 3},
                        {"click", [this](glm::vec2 at) { ClickAt(at); }, -520, 1}};
  for (const Case& c : cases) {
    // The first case is already in the start menu.
    if (&c != cases) runtime_->GetScenes().LoadSceneNow(0);  // back from the main menu, as its Escape does
    SkipIntro();
    // The canvas has its origin at the centre, where the play button stands; the cards used here
    // lie 520 units to either side.
    c.press({0, 0});  // the play button
    ASSERT_TRUE(Menu().panel2->ActiveSelf()) << c.name;
    c.press({c.cardX, 0});
    EXPECT_EQ(StoredCharacter(), c.character) << c.name;
    Step(3);
    ASSERT_EQ(LoadedScenes(), std::vector<std::string>({"MainMenu"})) << c.name;
  }
}

TEST_F(MenuManagerTest, OnlyTheFirstChoiceCountsWhenTwoArriveBeforeTheSceneChanges) {
  game::MenuManager& menu = Menu();
  menu.SelectCharacter3();
  // No frame runs between the two calls, so the first scene change is still pending and this
  // choice must not overwrite the stored 3.
  menu.SelectCharacter1();
  EXPECT_EQ(StoredCharacter(), 3);
  Step(3);
  EXPECT_EQ(LoadedScenes(), std::vector<std::string>({"MainMenu"}));
}

TEST_F(MenuManagerTest, TheExitButtonEndsTheRun) {
  SkipIntro();
  Tap(KeyCode::DownArrow);
  Tap(KeyCode::DownArrow);
  // Pressed by hand instead of with Tap, because the result of this very frame is needed: RunFrame
  // returns false once the program is to end.
  runtime_->GetInput().PressKey(KeyCode::Return);
  EXPECT_FALSE(runtime_->RunFrame());
}

// The numbers in these names are not scene indices: LoadScene2 leads to StartMenu, which loads as
// index 0 elsewhere, and LoadScene4 to level1.
TEST_F(MenuManagerTest, TheSceneOperationsLoadWhatTheyName) {
  game::MenuManager& menu = Menu();
  menu.LoadScene2();
  Step(3);
  EXPECT_EQ(LoadedScenes(), std::vector<std::string>({"StartMenu"}));
  menu.LoadScene4();
  Step(3);
  EXPECT_EQ(LoadedScenes(), std::vector<std::string>({"level1"}));
  // 0 is the fallback for a missing value: a level opened this way stores no character.
  EXPECT_EQ(StoredCharacter(), 0);
}

}  // namespace
