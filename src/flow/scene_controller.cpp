#include "flow/scene_controller.h"

#include <fmt/format.h>

#include "audio/sound_controller.h"
#include "core/b.h"
#include "flow/loading_screen.h"
#include "platform/log.h"
#include "platform/runtime.h"

namespace game {

namespace {
// The run's: the level points into the run's settings asset.
struct LevelInPlay {
  const SceneController::LevelPreset* level = nullptr;
  int index = 0;
};

LevelInPlay& Played() { return engine::Runtime::Current().RunLocal<LevelInPlay>(); }
}  // namespace

const bool SceneController::subscribed_ = engine::Runtime::AddStartupHook(&SceneController::SubscribeOnLoaded);

const SceneController::LevelPreset* SceneController::CurrentLevel() { return Played().level; }
int SceneController::CurrentLevelIndex() { return Played().index; }

void SceneController::SubscribeOnLoaded() {
  engine::Runtime::Current().GetScenes().sceneLoaded.Subscribe(&SceneController::OnSceneLoaded);
  engine::Runtime::Current().GetScenes().sceneLoadFailed.Subscribe(&SceneController::OnSceneLoadFailed);
}

int SceneController::SceneIndexOf(const std::string& path) {
  return engine::Runtime::Current().GetScenes().SceneIndex(path);
}

int SceneController::MainWorldSceneIndex() {
  const GameBalance::LevelSettings* levels = B::Levels();
  return levels ? SceneIndexOf(levels->MainWorldScene()) : -1;
}

int SceneController::MainMenuSceneIndex() {
  const GameBalance::LevelSettings* levels = B::Levels();
  return levels ? SceneIndexOf(levels->MainMenuScene()) : -1;
}

void SceneController::LoadLevel(const LevelPreset& newLevel) {
  LevelInPlay& played = Played();
  played.index = SceneIndexOf(newLevel.LevelScenePath());
  const int mainWorld = MainWorldSceneIndex();
  if (played.index == -1 || mainWorld == -1) {
    engine::Log::Error(fmt::format("Level {} or Main Scene not found", newLevel.LevelName()));
    return;
  }
  LoadingScreen::Show();
  engine::SceneManager& scenes = engine::Runtime::Current().GetScenes();
  scenes.LoadScene(mainWorld, engine::LoadSceneMode::Single);
  scenes.LoadScene(played.index, engine::LoadSceneMode::Additive);
  played.level = &newLevel;
  // The same list again (a restart) is ignored by the controller: the track goes on.
  if (SoundController* sound = SoundController::Instance(); sound && !newLevel.MusicInLevel().empty())
    sound->SetMusicPlayList(&newLevel.MusicInLevel());
}

void SceneController::RestartCurrentLevel() {
  const LevelPreset* level = CurrentLevel();
  if (!level) {
    engine::Log::Error("No level is being played, there is nothing to restart");
    return;
  }
  LoadLevel(*level);
}

bool SceneController::HasNextLevel() {
  const LevelPreset* nextLevel = nullptr;
  return HasNextLevel(nextLevel);
}

bool SceneController::HasNextLevel(const LevelPreset*& nextLevel) {
  nextLevel = nullptr;
  const GameBalance::LevelSettings* levels = B::Levels();
  const LevelPreset* level = CurrentLevel();
  if (!level || !levels) return false;
  // A current level missing from the list has no place, hence no next level.
  const int position = levels->IndexOf(*level);
  if (position < 0 || position >= static_cast<int>(levels->Levels().size()) - 1) return false;
  nextLevel = &levels->Levels()[static_cast<std::size_t>(position) + 1];
  return true;
}

void SceneController::LoadNextLevel() {
  const LevelPreset* nextLevel = nullptr;
  if (!HasNextLevel(nextLevel)) {
    const LevelPreset* level = CurrentLevel();
    engine::Log::Error("Next level is not available, current level name: " +
                       (level ? level->LevelName() : std::string()));
    return;
  }
  LoadLevel(*nextLevel);
}

void SceneController::ToMainMenuScene() {
  const int mainMenu = MainMenuSceneIndex();
  if (mainMenu == -1) {
    // Otherwise the overlay would go up for a scene that never arrives.
    const GameBalance::LevelSettings* levels = B::Levels();
    engine::Log::Error(fmt::format("Main menu scene {} not found", levels ? levels->MainMenuScene() : std::string()));
    return;
  }
  LoadingScreen::Show();
  const GameBalance::SoundSettings* sound = B::Sound();
  if (SoundController* controller = SoundController::Instance(); controller && sound)
    controller->SetMusicPlayList(&sound->Music());
  engine::Runtime::Current().GetScenes().LoadScene(mainMenu, engine::LoadSceneMode::Single);
  Played() = {nullptr, -1};
}

void SceneController::OnSceneLoadFailed(int index) {
  // A level whose world or own scene did not come has not started: the
  // overlay comes down over what is still there.
  if (index != CurrentLevelIndex() && index != MainWorldSceneIndex()) return;
  Played() = {nullptr, -1};
  if (LoadingScreen::Instance()) LoadingScreen::Hide();
}

void SceneController::OnSceneLoaded(engine::Scene& loadedScene, engine::LoadSceneMode /*sceneMode*/) {
  // Without an overlay there is nothing to drop, and no reason to read the settings.
  if (!LoadingScreen::Instance()) return;
  const int index = loadedScene.BuildIndex();
  if (index == CurrentLevelIndex() || index == MainMenuSceneIndex()) LoadingScreen::Hide();
}

}  // namespace game
