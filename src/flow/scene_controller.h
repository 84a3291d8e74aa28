#pragma once

#include "flow/level_settings.h"
#include "platform/scenes/scene.h"
#include "platform/scenes/scene_manager.h"

namespace game {

// Starts, restarts and leaves levels. A level is two scenes: the main world,
// loaded alone, with the level's own scene added to it. The loading overlay
// goes up with each request and comes down when the level scene (or the main
// menu scene) has arrived. The state lasts for one run of the runtime.
class SceneController {
 public:
  using LevelPreset = GameBalance::LevelSettings::LevelPreset;

  SceneController() = delete;

  // The level being played; nothing at start and in the main menu.
  static const LevelPreset* CurrentLevel();
  // Scene-list index of the current level's scene: 0 at start (so the first
  // scene's arrival drops the overlay), -1 after returning to the menu.
  static int CurrentLevelIndex();

  // A level or main world scene missing from the scene list is reported and
  // the request dropped: nothing loads and the overlay stays down.
  static void LoadLevel(const LevelPreset& newLevel);
  // Without a current level it reports and does nothing.
  static void RestartCurrentLevel();
  static bool HasNextLevel();
  static bool HasNextLevel(const LevelPreset*& nextLevel);
  static void LoadNextLevel();
  // Back to the main menu with the menu music. A main menu scene missing from
  // the scene list is reported and the level stays as it is.
  static void ToMainMenuScene();

  static void OnSceneLoaded(engine::Scene& loadedScene, engine::LoadSceneMode sceneMode);
  static void OnSceneLoadFailed(int index);

 private:
  // Run once at the start of each run: the scene-loaded handlers.
  static void SubscribeOnLoaded();
  static int MainWorldSceneIndex();
  static int MainMenuSceneIndex();
  static int SceneIndexOf(const std::string& path);

  static const bool subscribed_;
};

}  // namespace game
