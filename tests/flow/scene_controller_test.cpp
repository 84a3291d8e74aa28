/*
 * Drives SceneController through its static requests and checks the current level, the loaded
 * scenes, the loading overlay, the music and the logged errors. A request sets the level and
 * raises the overlay at once, while the scenes themselves change in the following frame, so the
 * tests look once before Step() and once after it. A level arrives as two scenes, main_world and
 * then its own, and the overlay drops with the second. Levels are compared by address, because the
 * controller hands out the listed preset itself.
 */
#include "flow/scene_controller.h"

#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "audio/sound_controller.h"
#include "flow/flow_test_support.h"
#include "platform/log.h"

namespace {

using game::SceneController;
using testing::ElementsAre;
using testing::Pair;

class SceneControllerTest : public test::FlowTest {
 protected:
  // Each arriving scene with whether the overlay was up once the controller had handled it.
  void RecordArrivals() {
    // The recorder only sees what the controller left behind if it is called after the
    // controller's own handler, so it has to subscribe once the run has booted.
    Scenes().sceneLoaded.Subscribe(
        [this](engine::Scene& scene, engine::LoadSceneMode) { arrivals_.emplace_back(scene.Name(), OverlayShown()); });
  }
  // Starts a level and lets its scenes arrive.
  void Play(char letter) {
    SceneController::LoadLevel(Level(letter));
    Step();
  }

  // Grows with each arrival and is not cleared, so a test calls RecordArrivals() just before the
  // loads it wants to see.
  std::vector<std::pair<std::string, bool>> arrivals_;
};

TEST_F(SceneControllerTest, ARunStartsWithNoLevelAndIndexZeroWhoseArrivalDropsTheOverlay) {
  EXPECT_EQ(SceneController::CurrentLevel(), nullptr);
  EXPECT_EQ(SceneController::CurrentLevelIndex(), 0);
  game::LoadingScreen::Show();
  Scenes().LoadScene(0);
  Step();
  EXPECT_FALSE(OverlayShown());
}

TEST_F(SceneControllerTest, ALevelLoadsTheMainWorldAloneThenAddsItsSceneUnderTheOverlay) {
  RecordArrivals();
  engine::LogCapture log;
  SceneController::LoadLevel(Level('A'));
  EXPECT_TRUE(OverlayShown());
  EXPECT_EQ(SceneController::CurrentLevel(), &Level('A'));
  EXPECT_EQ(SceneController::CurrentLevelIndex(), Scenes().SceneIndex("scenes/flow/level_a.json"));
  EXPECT_THAT(LoadedScenes(), ElementsAre("boot"));  // plain loads wait for the next frame

  Step();
  // The overlay is still up when main_world arrives because the level's own scene is yet to come;
  // dropping it there would show a world without its level.
  EXPECT_THAT(arrivals_, ElementsAre(Pair("main_world", true), Pair("level_a", false)));
  EXPECT_THAT(LoadedScenes(), ElementsAre("main_world", "level_a"));
  EXPECT_NE(game::SoundController::Instance(), nullptr);
  // The level scene's guard found the loading screen.
  EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
}

TEST_F(SceneControllerTest, RequestsThatCannotBeMetAreReportedAndChangeNothing) {
  const struct Case {
    char playing;  // 0: in the main menu
    void (*request)();
    const char* error;
  } cases[] = {
      {'C', SceneController::LoadNextLevel, "Level Level D or Main Scene not found"},  // D's scene is not listed
      {'F', SceneController::LoadNextLevel, "Next level is not available, current level name: Level F"},
      {0, SceneController::LoadNextLevel, "Next level is not available, current level name: "},
      {0, SceneController::RestartCurrentLevel, "No level is being played, there is nothing to restart"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    if (c.playing) {
      Play(c.playing);
    } else {
      // The menu is loaded explicitly because the case before may have left a level running.
      SceneController::ToMainMenuScene();
      Step();
    }
    const LevelPreset* levelBefore = SceneController::CurrentLevel();
    const std::vector<std::string> scenesBefore = LoadedScenes();
    // Capturing starts after the set-up, so the single expected error can only come from the
    // request.
    engine::LogCapture log;
    c.request();
    EXPECT_THAT(log.Messages(engine::LogLevel::Error), ElementsAre(c.error));
    // Checked before the frame runs: a refused request must not raise the overlay, since no scene
    // would arrive to drop it.
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(SceneController::CurrentLevel(), levelBefore);
    // Loads wait for the next frame, so a load queued by mistake would only show after this step.
    Step();
    EXPECT_EQ(LoadedScenes(), scenesBefore);
  }
}

TEST_F(SceneControllerTest, TheNextLevelIsTheOneAfterTheCurrentInTheList) {
  EXPECT_FALSE(SceneController::HasNextLevel());
  Play('A');
  const LevelPreset* next = nullptr;
  ASSERT_TRUE(SceneController::HasNextLevel(next));
  EXPECT_EQ(next, &Level('B'));

  SceneController::LoadNextLevel();
  Step();
  EXPECT_EQ(SceneController::CurrentLevel(), &Level('B'));
  EXPECT_THAT(LoadedScenes(), ElementsAre("main_world", "level_b"));

  Play('F');
  EXPECT_FALSE(SceneController::HasNextLevel(next));
  // The pointer still held B from the query above, so null here shows that a failed query
  // overwrites its argument.
  EXPECT_EQ(next, nullptr);
}

TEST_F(SceneControllerTest, RestartLoadsTheSameLevelFreshAndTheMenuEndsTheLevel) {
  Play('B');
  engine::GameObject* world = &Scenes().FindLoaded("main_world")->Root(0);
  // A Ref turns false once its object is destroyed, so it can tell a fresh main_world from one
  // that was kept, which the scene names alone cannot.
  engine::Ref<engine::GameObject> oldWorld(world);
  SceneController::RestartCurrentLevel();
  Step();
  EXPECT_FALSE(oldWorld);  // unloaded with its scene, not kept
  EXPECT_EQ(SceneController::CurrentLevel(), &Level('B'));
  EXPECT_THAT(LoadedScenes(), ElementsAre("main_world", "level_b"));

  RecordArrivals();
  SceneController::ToMainMenuScene();
  EXPECT_TRUE(OverlayShown());
  EXPECT_EQ(SceneController::CurrentLevel(), nullptr);
  // The menu reports -1, unlike the 0 of a run that has just started.
  EXPECT_EQ(SceneController::CurrentLevelIndex(), -1);
  EXPECT_FALSE(SceneController::HasNextLevel());
  Step();
  EXPECT_THAT(arrivals_, ElementsAre(Pair("main_menu", false)));
  EXPECT_THAT(LoadedScenes(), ElementsAre("main_menu"));
}

TEST_F(SceneControllerTest, EachLevelBringsItsMusicAndTheMenuBringsTheMenuMusicBack) {
  game::SoundController& sound = *game::SoundController::Instance();
  const auto* menuMusic = &game::B::Sound()->Music();
  ASSERT_EQ(sound.MusicPlayList(), menuMusic);

  Play('A');
  EXPECT_EQ(sound.MusicPlayList(), &Level('A').MusicInLevel());
  // Lets the track advance, so that starting it again would show as a smaller time after the
  // restart.
  Step(30);
  const double playedFor = sound.MusicSource->Time();
  ASSERT_GT(playedFor, 0.0);
  SceneController::RestartCurrentLevel();
  Step();
  EXPECT_EQ(sound.MusicPlayList(), &Level('A').MusicInLevel());
  EXPECT_GT(sound.MusicSource->Time(), playedFor);  // the track was not started again

  Play('B');  // no music of its own: A's goes on
  EXPECT_EQ(sound.MusicPlayList(), &Level('A').MusicInLevel());

  SceneController::ToMainMenuScene();
  EXPECT_EQ(sound.MusicPlayList(), menuMusic);
}

TEST_F(SceneControllerTest, ALevelSceneStartedOnItsOwnWarnsAndHandsOverToTheMainMenu) {
  // The new run is not booted here, because the level scene itself has to be the first scene to
  // start.
  Restart();
  engine::LogCapture log;
  ASSERT_TRUE(Runtime().Start(Scenes().SceneIndex("level_a")));
  EXPECT_THAT(log.Messages(engine::LogLevel::Warning), ElementsAre("Level scene started, load main menu scene."));
  // The warning comes during Start, but the main menu replaces the level only in the next frame.
  Step();
  EXPECT_THAT(LoadedScenes(), ElementsAre("main_menu"));
}

TEST_F(SceneControllerTest, ANewRunForgetsTheLevelOfThePreviousOne) {
  Play('A');
  Restart();
  Boot();
  EXPECT_EQ(SceneController::CurrentLevel(), nullptr);
  EXPECT_EQ(SceneController::CurrentLevelIndex(), 0);
}

}  // namespace
