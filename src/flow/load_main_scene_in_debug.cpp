/*
 * Sends a level that was started without a loading screen in the world to the main menu scene,
 * using the scene named in the level settings.
 */
#include "flow/load_main_scene_in_debug.h"

#include "core/b.h"
#include "flow/level_settings.h"
#include "flow/loading_screen.h"
#include "platform/log.h"
#include "platform/resources/type_registry.h"
#include "platform/runtime.h"

namespace game {

void LoadMainSceneInDebug::OnCreate() {
  engine::Runtime& runtime = engine::Runtime::Current();
  if (runtime.GetWorld().FindObjectOfType<LoadingScreen>()) return;
  engine::Log::Warning("Level scene started, load main menu scene.", this);
  // Single mode replaces the level scene; without settings only the warning is given and the level
  // stays.
  if (const GameBalance::LevelSettings* levels = B::Levels())
    runtime.GetScenes().LoadScene(levels->MainMenuScene(), engine::LoadSceneMode::Single);
}

namespace {
[[maybe_unused]] const bool registered = engine::RegisterComponent<LoadMainSceneInDebug>("LoadMainSceneInDebug");
}

}  // namespace game
