// The in-game menu: the pause face and its Escape toggle, the end-of-level
// faces with their next-level and focus rules, the buttons into the scene
// flow, and the player's death opening the lost level's face.
#include "flow/in_game_menu.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "characters/battle_entity.h"
#include "characters/character.h"
#include "characters/character_test_support.h"
#include "control/input_controller.h"
#include "core/player_profile.h"
#include "flow/flow_test_support.h"
#include "platform/input/input.h"
#include "platform/input/key_code.h"
#include "platform/log.h"
#include "platform/objects/game_object.h"
#include "platform/objects/instantiate.h"
#include "platform/time/time.h"
#include "platform/ui/controls.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {

using game::BattleEntity;
using game::InGameMenu;
using game::InputType;
using game::SceneController;
using testing::ElementsAre;

// Asks for the whole chain of parents, so a button that is itself switched on under a closed menu
// does not count as shown.
bool Shown(const engine::Ref<engine::Button>& button) { return button->GetGameObject().ActiveInHierarchy(); }

// Null when nothing is selected. An event system has to be current before this is called.
engine::GameObject* Focused() { return engine::EventSystem::Current()->CurrentSelectedGameObject(); }

class InGameMenuTest : public test::FlowTest {
 protected:
  // Plays a level with the menu beside its scenes, as the main world carries
  // it, and the registry its spawner would have started.
  InGameMenu& Play(char letter) {
    // The level load gets a step of its own before the menu's scene is requested. That second load
    // is additive because a plain one would replace the level just loaded.
    SceneController::LoadLevel(Level(letter));
    Step();
    BattleEntity::StartNew();
    Scenes().LoadScene("scenes/flow/in_game_menu.json", engine::LoadSceneMode::Additive);
    Step();
    InGameMenu* menu = InGameMenu::Instance();
    EXPECT_NE(menu, nullptr);
    return *menu;
  }

  // The key is held for one step and released for another, so each call is one fresh press and a
  // second call can toggle again. A call therefore costs two frames, which matters to tests that
  // count them.
  void PressEscape() {
    Runtime().GetInput().PressKey(engine::KeyCode::Escape);
    Step();
    Runtime().GetInput().ReleaseKey(engine::KeyCode::Escape);
    Step();
  }
};

TEST_F(InGameMenuTest, EscapeOpensThePauseWithTimeFrozenAndEscapeAgainResumes) {
  InGameMenu& menu = Play('A');
  EXPECT_FALSE(menu.HolderMenu->ActiveSelf());

  PressEscape();
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  EXPECT_TRUE(BattleEntity::GameInPause());
  EXPECT_TRUE(menu.HolderMenu->ActiveSelf());
  EXPECT_EQ(menu.CaptionText->text, "Pause");
  EXPECT_TRUE(Shown(menu.ContinueBtn));
  EXPECT_TRUE(Shown(menu.RestartLevelBtn));
  EXPECT_TRUE(Shown(menu.MainMenuBtn));
  EXPECT_EQ(Focused(), &menu.ContinueBtn->GetGameObject());
  // Frames go on during the pause, which is how the second Escape gets noticed; only game time
  // stands still, and ten steps must not move it.
  const double frozenAt = engine::Time::GameTime();
  Step(10);
  EXPECT_EQ(engine::Time::GameTime(), frozenAt);

  PressEscape();
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_FALSE(menu.HolderMenu->ActiveSelf());
  EXPECT_FALSE(BattleEntity::GameInPause());
  Step();
  EXPECT_GT(engine::Time::GameTime(), frozenAt);
}

// Played with a pad: Start toggles the pause as Escape does, and the pad
// being unplugged pauses but never resumes. With the keyboard, Start does nothing.
TEST_F(InGameMenuTest, ThePadsStartTogglesThePauseAndUnpluggingThePadPauses) {
  InGameMenu& menu = Play('A');
  engine::GameObject& object = engine::GameObject::Create("InputController");
  // Kept inactive until both inputs are assigned, so the controller starts with its fields set.
  object.SetActive(false);
  auto& controller = object.AddComponent<game::InputController>();
  controller.KeyBoardAndMouseInput = &engine::GameObject::Create("Keys").AddComponent<test::FakeInput>();
  controller.GamePadInput = &engine::GameObject::Create("Pad").AddComponent<test::FakeInput>();
  object.SetActive(true);
  engine::Input& input = Runtime().GetInput();
  // The first 7 is the pad, the one RemovePad(7) unplugs below, and the second is the button. As
  // with PressEscape, a press and its release take a step each.
  auto start = [&] {
    input.SetPadButton(7, 7, true);
    Step();
    input.SetPadButton(7, 7, false);
    Step();
  };

  controller.SetController(InputType::KeyboardAndMouse);
  start();
  EXPECT_FALSE(menu.HolderMenu->ActiveSelf());

  controller.SetController(InputType::GamePad);
  start();
  EXPECT_TRUE(menu.HolderMenu->ActiveSelf());
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  start();
  EXPECT_FALSE(menu.HolderMenu->ActiveSelf());
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);

  input.RemovePad(7);
  Step();
  EXPECT_TRUE(menu.HolderMenu->ActiveSelf());
  // Setting a button on pad 8 makes that pad known, and it is removed before any step runs. If a
  // loss toggled the menu instead of pausing, this second one would close it.
  input.SetPadButton(8, 0, true);
  input.RemovePad(8);
  Step();
  EXPECT_TRUE(menu.HolderMenu->ActiveSelf()) << "a second loss keeps the pause";
}

TEST_F(InGameMenuTest, LosingTheWindowsFocusPausesARunningLevelOnly) {
  InGameMenu& menu = Play('A');
  Runtime().GetInput().LoseWindowFocus();
  Step();
  EXPECT_TRUE(menu.HolderMenu->ActiveSelf());
  EXPECT_EQ(menu.CaptionText->text, "Pause");
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  Runtime().GetInput().LoseWindowFocus();
  Step();
  EXPECT_TRUE(menu.HolderMenu->ActiveSelf()) << "a second loss leaves the pause up for the player to end";

  // The end-of-level face now replaces the pause. Time is set running by hand so that a pause
  // wrongly set off by the next focus loss would show up as a scale of 0.
  menu.ShowGameOver(false);
  engine::Time::SetTimeScale(1.0f);
  Runtime().GetInput().LoseWindowFocus();
  Step();
  EXPECT_EQ(menu.CaptionText->text, "GameOver") << "the end of a level stays as it is";
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(InGameMenuTest, TheContinueButtonResumesThePause) {
  InGameMenu& menu = Play('A');
  menu.ShowPause();
  // No step runs between the click and the checks, so resuming has to take effect within the
  // click's own handler.
  menu.ContinueBtn->onClick.Invoke();
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_FALSE(menu.HolderMenu->ActiveSelf());
}

TEST_F(InGameMenuTest, TheEndOfLevelFaceIgnoresEscapeAndRefusesToContinue) {
  InGameMenu& menu = Play('A');
  // Called without an argument, this shows the lost level's face, as the caption checked below
  // confirms.
  menu.ShowGameOver();
  ASSERT_TRUE(menu.HolderMenu->ActiveSelf());
  EXPECT_TRUE(BattleEntity::Instance()->IsGameOver);
  EXPECT_TRUE(BattleEntity::GameInPause());

  PressEscape();
  EXPECT_TRUE(menu.HolderMenu->ActiveSelf());
  EXPECT_EQ(menu.CaptionText->text, "GameOver");
  EXPECT_FALSE(Shown(menu.ContinueBtn));
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);  // the world behind keeps moving

  // The click is invoked directly although the button is hidden, so the refusal has to come from
  // the handler itself and not from the button being out of reach.
  menu.ContinueBtn->onClick.Invoke();
  EXPECT_TRUE(menu.HolderMenu->ActiveSelf());
  EXPECT_TRUE(BattleEntity::Instance()->IsGameOver);
}

TEST_F(InGameMenuTest, EachFaceOffersTheNextLevelAndPlacesTheFocusByItsRules) {
  enum class Face { Pause, Death, Exit };
  // The first three values index the array of buttons at the end of the loop, so their order must
  // match it. Unchanged has no entry there.
  enum class Focus { Continue, Restart, Next, Unchanged };
  struct Case {
    const char* name;
    char level;
    bool completedBefore;
    Face face;
    InputType input;
    bool nextShown;
    Focus focus;
  };
  // The next level is offered when this one is completed and another follows it. Reaching the exit
  // of A completes it, so the button appears at once, while F has no successor. An end face
  // focuses Next if it is shown and Restart otherwise; a pause focuses Continue even beside a
  // visible Next; a touch screen gets no focus.
  const Case cases[] = {
      {"pause in a new level", 'A', false, Face::Pause, InputType::GamePad, false, Focus::Continue},
      {"pause in a completed level with a successor", 'A', true, Face::Pause, InputType::KeyboardAndMouse, true,
       Focus::Continue},
      {"death in a level never completed", 'A', false, Face::Death, InputType::GamePad, false, Focus::Restart},
      {"death in a level completed before", 'B', true, Face::Death, InputType::GamePad, true, Focus::Next},
      {"exit of a new level", 'A', false, Face::Exit, InputType::KeyboardAndMouse, true, Focus::Next},
      {"exit of the last level", 'F', false, Face::Exit, InputType::GamePad, false, Focus::Restart},
      {"pause on a touch screen", 'A', false, Face::Pause, InputType::TouchScreen, false, Focus::Unchanged},
      {"exit on a touch screen", 'A', false, Face::Exit, InputType::TouchScreen, true, Focus::Unchanged},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a new run: the second one marks A as completed, and the third expects A
    // never to have been.
    Restart();
    Boot();
    // The input type and the completion are set after the restart, which would otherwise undo
    // them, and before the face is shown, because its focus and buttons depend on them.
    game::PlayerProfile::SetInputType(c.input);
    if (c.completedBefore) Level(c.level).MarkAsCompleted();
    InGameMenu& menu = Play(c.level);
    switch (c.face) {
      case Face::Pause:
        menu.ShowPause();
        break;
      case Face::Death:
        menu.ShowGameOver(false);
        break;
      case Face::Exit:
        menu.ShowGameOver(true);
        break;
    }
    EXPECT_TRUE(menu.HolderMenu->ActiveSelf());
    const char* caption = c.face == Face::Pause   ? "Pause"
                          : c.face == Face::Death ? "GameOver"
                          : c.level == 'F'        ? "You finished every level"
                                                  : "Level complete";
    EXPECT_EQ(menu.CaptionText->text, caption);
    EXPECT_EQ(Shown(menu.ContinueBtn), c.face == Face::Pause);
    EXPECT_EQ(Shown(menu.NextLevelBtn), c.nextShown);
    EXPECT_EQ(engine::Time::TimeScale(), c.face == Face::Pause ? 0.0f : 1.0f);
    // Showing the exit face is what marks the level as completed. Pause and death leave the mark
    // as it was.
    EXPECT_EQ(Level(c.level).LevelIsCompleted(), c.completedBefore || c.face == Face::Exit);
    const engine::Ref<engine::Button>* focused[] = {&menu.ContinueBtn, &menu.RestartLevelBtn, &menu.NextLevelBtn};
    // With a touch screen nothing has been selected since the boot, so unchanged focus means null
    // here.
    EXPECT_EQ(Focused(),
              c.focus == Focus::Unchanged ? nullptr : &(*focused[static_cast<int>(c.focus)])->GetGameObject());
  }
}

TEST_F(InGameMenuTest, AnUninteractableNextLevelButtonLeavesTheFocusOnRestart) {
  Level('A').MarkAsCompleted();
  InGameMenu& menu = Play('A');
  // Without this line the focus would land on Next, as it does for a death in a level completed
  // before. The button stays visible, so being shown is not enough to receive the focus.
  menu.NextLevelBtn->interactable = false;
  menu.ShowGameOver(false);
  EXPECT_TRUE(Shown(menu.NextLevelBtn));
  EXPECT_EQ(Focused(), &menu.RestartLevelBtn->GetGameObject());
}

TEST_F(InGameMenuTest, LeavingThePauseThroughAButtonStartsTheNewScenesAtNormalSpeed) {
  struct Case {
    const char* name;
    // A pointer to the field rather than to a button, because every case restarts the run and gets
    // a new menu.
    engine::Ref<engine::Button> InGameMenu::*button;
    std::vector<std::string> scenes;
  };
  const Case cases[] = {
      {"restart", &InGameMenu::RestartLevelBtn, {"main_world", "level_a"}},
      {"next level", &InGameMenu::NextLevelBtn, {"main_world", "level_b"}},
      {"main menu", &InGameMenu::MainMenuBtn, {"main_menu"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    Boot();
    // Completing A is what puts the next-level button on the pause face; without it that case
    // would stop at the Shown check below.
    Level('A').MarkAsCompleted();
    InGameMenu& menu = Play('A');
    PressEscape();
    ASSERT_EQ(engine::Time::TimeScale(), 0.0f);
    ASSERT_TRUE(Shown(menu.*c.button));
    (menu.*c.button)->onClick.Invoke();
    // The scenes change during this step, and the menu goes with its own scene. From here on the
    // menu reference must not be used, so its absence is checked through Instance().
    Step();
    EXPECT_EQ(LoadedScenes(), c.scenes);
    EXPECT_EQ(InGameMenu::Instance(), nullptr);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    // The scale alone could read 1 while time stands still, so the clock itself is seen to advance
    // after the arrival.
    const double arrivedAt = engine::Time::GameTime();
    Step();
    EXPECT_GT(engine::Time::GameTime(), arrivedAt);
  }
}

TEST_F(InGameMenuTest, ThePlayersDeathOpensTheLostLevelsFaceUntilTheMenuIsGone) {
  // Counted before the menu is loaded, to be compared once it is gone.
  const std::size_t listenersBefore = game::Character::OnUserCharacterDeath().Count();
  InGameMenu& menu = Play('A');
  // The event is raised directly, without any character dying, so only the menu's reaction to it
  // is tested here.
  game::Character::OnUserCharacterDeath().Invoke();
  EXPECT_TRUE(BattleEntity::Instance()->IsGameOver) << "the level ends at the death";
  // The player watches the fall first, and Escape opens no pause meanwhile.
  Step(static_cast<int>((menu.DeathMenuDelay - 0.1f) * 60.0f));
  EXPECT_FALSE(menu.HolderMenu->ActiveSelf());
  PressEscape();
  EXPECT_FALSE(menu.HolderMenu->ActiveSelf());
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  // The first wait ended 0.1 s early, about 6 frames at 60 a second. PressEscape used 2 of them,
  // so 12 more run about 8 frames past the delay.
  Step(12);
  EXPECT_TRUE(menu.HolderMenu->ActiveSelf());
  EXPECT_EQ(menu.CaptionText->text, "GameOver");
  EXPECT_FALSE(Shown(menu.ContinueBtn));
  EXPECT_TRUE(BattleEntity::Instance()->IsGameOver);
  EXPECT_FALSE(Level('A').LevelIsCompleted());

  menu.RestartLevelBtn->onClick.Invoke();
  Step();
  // The event outlives the menu, so a listener left behind would be called at the next death for
  // an object that no longer exists. The restart above replaced the scenes and the menu with them.
  EXPECT_EQ(game::Character::OnUserCharacterDeath().Count(), listenersBefore);
}

TEST_F(InGameMenuTest, AMenuWithoutItsPanelSaysSoAndStillHandlesTheKeys) {
  engine::LogCapture log;
  engine::GameObject& object = engine::GameObject::Create("Menu");
  object.SetActive(false);
  // Every widget reference is left empty, yet only the missing HolderMenu is reported, and only
  // once.
  object.AddComponent<InGameMenu>();
  object.SetActive(true);
  EXPECT_THAT(log.Messages(engine::LogLevel::Error),
              ElementsAre("InGameMenu has no HolderMenu; the menu cannot be shown"));
  PressEscape();
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  // Nothing is checked afterwards: the call just has to return with no widgets set.
  InGameMenu::Instance()->ShowGameOver(true);
}

// The menu as it ships, over the game's own content: a player's character
// that dies opens it.
class ShippedInGameMenuTest : public test::GameContentTest {
 protected:
};

TEST_F(ShippedInGameMenuTest, TheTemplateIsClosedAsAuthoredAndOpensWhenThePlayerDies) {
  engine::LogCapture log;
  const engine::Template* source = runtime_->GetResources().LoadTemplate("templates/in_game_menu.json");
  ASSERT_NE(source, nullptr);
  engine::Instantiate(*source);
  InGameMenu* menu = InGameMenu::Instance();
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(menu->CaptionText && menu->HolderMenu);
  EXPECT_FALSE(menu->HolderMenu->ActiveSelf());
  const engine::Ref<engine::Button>* buttons[] = {&menu->ContinueBtn, &menu->RestartLevelBtn, &menu->NextLevelBtn,
                                                  &menu->MainMenuBtn};
  std::vector<std::string> labels;
  for (const auto* button : buttons) {
    ASSERT_TRUE(*button);
    // The argument includes inactive objects, which is needed because the menu is closed at this
    // point.
    const auto* label = (*button)->GetGameObject().GetComponentInChildren<engine::Text>(true);
    ASSERT_NE(label, nullptr);
    labels.push_back(label->text);
  }
  EXPECT_THAT(labels, ElementsAre("Continue", "Restart level", "Next level", "Main menu"));

  // The sound controller is part of the setup because the sounds played are counted at the end.
  engine::Instantiate(*runtime_->GetResources().LoadTemplate("templates/sound_controller.json"));
  BattleEntity::StartNew();
  game::Character& hero = Hero();
  engine::GameObject& controllerObject = engine::GameObject::Create("InputController");
  controllerObject.SetActive(false);
  controllerObject.AddComponent<game::InputController>().KeyBoardAndMouseInput = input_;
  controllerObject.SetActive(true);
  // Selecting the hero makes him the player's character, so it is his death that opens the menu.
  game::InputController::Instance()->SelectCharacter(&hero);
  Step();
  hero.SetDamage(hero.Health());
  EXPECT_FALSE(menu->HolderMenu->ActiveSelf()) << "the body is seen falling first";
  // Two frames more than the delay cover the fraction lost in the cast and the frame on which the
  // menu opens.
  Step(static_cast<int>(menu->DeathMenuDelay * 60.0f) + 2);
  EXPECT_TRUE(menu->HolderMenu->ActiveSelf());
  const auto& plays = runtime_->GetAudio().PlayCounts();
  EXPECT_EQ(plays.count("death"), 1u) << "the fall is heard";
  EXPECT_EQ(plays.count("game_over"), 1u);
  // Compared with the menu's own field because the shipped text, "Game over", differs from the
  // test scene's "GameOver".
  EXPECT_EQ(menu->CaptionText->text, menu->GameOverString);
  EXPECT_TRUE(BattleEntity::Instance()->IsGameOver);
  for (const auto& line : log.Messages(engine::LogLevel::Error)) ADD_FAILURE() << line;
}

TEST_F(ShippedInGameMenuTest, AReachedExitTellsTheLevelsTimeAndTheEnemiesDefeated) {
  engine::Instantiate(*runtime_->GetResources().LoadTemplate("templates/in_game_menu.json"));
  InGameMenu* menu = InGameMenu::Instance();
  ASSERT_TRUE(menu && menu->SummaryText);
  BattleEntity& battle = BattleEntity::StartNew();
  // Three characters are entered into the enemy list by hand, with no spawner involved. The one
  // killed next still counts towards the total, which gives 1 of 3.
  for (const float x : {5.0f, 8.0f, 11.0f}) battle.EnemiesCharacters().emplace_back(&Hero({x, 0.0f, 0.0f}));
  battle.EnemiesCharacters()[0]->SetDamage(battle.EnemiesCharacters()[0]->Health());
  // This makes 3690 frames, or 61.5 seconds at 60 a second. The half second is dropped, not
  // rounded up, and the seconds are padded to two digits: 1:01.
  Step(61 * 60 + 30);
  menu->ShowGameOver(true);
  EXPECT_TRUE(menu->SummaryText->GetGameObject().ActiveInHierarchy());
  EXPECT_EQ(menu->SummaryText->text, "Time 1:01    Enemies defeated 1 of 3");
  // Called straight over the exit face, so the summary already on screen has to be hidden again
  // and not merely left unwritten.
  menu->ShowGameOver(false);
  EXPECT_FALSE(menu->SummaryText->GetGameObject().ActiveInHierarchy()) << "a lost level has nothing to sum up";
  EXPECT_EQ(menu->CaptionText->text, "Game over");
}

TEST_F(ShippedInGameMenuTest, TheShownButtonsStandOneStepApartWithoutHoles) {
  engine::Instantiate(*runtime_->GetResources().LoadTemplate("templates/in_game_menu.json"));
  InGameMenu* menu = InGameMenu::Instance();
  ASSERT_NE(menu, nullptr);
  BattleEntity::StartNew();
  const engine::Ref<engine::Button>* buttons[] = {&menu->ContinueBtn, &menu->RestartLevelBtn, &menu->NextLevelBtn,
                                                  &menu->MainMenuBtn};
  // The shown buttons' heights, top to bottom.
  const auto shownHeights = [&] {
    std::vector<float> heights;
    for (const auto* button : buttons)
      if (Shown(*button))
        heights.push_back((*button)->GetGameObject().GetComponent<engine::RectTransform>()->anchoredPosition.y);
    return heights;
  };
  // Both rounds use the same menu, so the second also checks that the column closes up once
  // Continue has gone.
  for (const bool pause : {true, false}) {
    SCOPED_TRACE(pause ? "pause, no next level" : "lost level");
    if (pause)
      menu->ShowPause();
    else
      menu->ShowGameOver(false);
    Step();
    const std::vector<float> heights = shownHeights();
    // A pause shows Continue, Restart and Main menu; a lost level drops Continue. Next level is
    // absent from both.
    ASSERT_EQ(heights.size(), pause ? 3u : 2u);
    // The first gap is the measure for the others, so 60, 0, -60 passes and 60, 0, -90 does not.
    // With two buttons there is only that one gap, and the centring check below does the work.
    for (std::size_t i = 1; i < heights.size(); ++i)
      EXPECT_FLOAT_EQ(heights[i - 1] - heights[i], heights[0] - heights[1]);
    EXPECT_FLOAT_EQ(heights.front(), -heights.back()) << "the column stands centred";
  }
}

}  // namespace
