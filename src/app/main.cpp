// The game's entry point: the command line, the back end, the main loop.
#include <climits>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>
#include <SDL.h>
#include <nlohmann/json.hpp>

#include "app/number_argument.h"
#include "characters/battle_entity.h"
#include "characters/character.h"
#include "control/input_controller.h"
#include "core/b.h"
#include "core/player_profile.h"
#include "flow/in_game_menu.h"
#include "flow/level_settings.h"
#include "flow/scene_controller.h"
#include "menus/base_window.h"
#include "menus/main_menu_ui.h"
#include "platform/headless/headless_backend.h"
#include "platform/input/scripted_input.h"
#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/resources/fields.h"
#include "platform/resources/json_schema.h"
#include "platform/resources/type_registry.h"
#include "platform/runtime.h"
#include "platform/scenes/load_context.h"
#include "platform/sdl/sdl_window_backend.h"
#include "platform/time/time.h"
#include "platform/ui/event_system.h"

namespace {

struct CommandLine {
  bool headless = false;
  std::string scene;
  std::string level;
  std::string framesText;
  std::optional<long long> frames;
  std::string assets;
  std::string profileDir;
  std::string inputFile;
  std::string screenshot;
  std::optional<bool> fullscreen;
  std::string seedText;
  std::uint64_t seed = 0;
};

constexpr int kExitOk = 0;
constexpr int kExitContent = 1;
constexpr int kExitArguments = 2;
// Where there is no display and no frame count, a short demo rather than a run
// that nothing can stop.
constexpr long long kFallbackDemoFrames = 600;

// The folder of the program file itself, symlinks resolved, wherever it was
// started from: found through PATH, a symlink or a relative path alike.
std::filesystem::path ProgramFolder() {
  char* base = SDL_GetBasePath();
  if (!base) return {};
  std::filesystem::path folder(base);
  SDL_free(base);
  return folder;
}

// The folder that holds `assets/` (the content) and `generated/` (the pictures
// and sounds the build makes): the program's own folder in the build tree, the
// share folder an install puts beside it. The build tree's is named when
// neither has content, so the error says where it looked.
std::filesystem::path DataFolder() {
  const std::filesystem::path program = ProgramFolder();
  const std::filesystem::path installed = (program / GAME_DATA_FROM_PROGRAM).lexically_normal();
  for (const std::filesystem::path& folder : {program, installed})
    if (std::filesystem::exists(folder / "assets" / "project.json")) return folder;
  return program;
}

// The user's data folder for this game. A profile kept where earlier versions
// kept it moves here, so no player loses their progress.
std::filesystem::path ProfileFile(const std::string& profileDir) {
  if (!profileDir.empty()) return std::filesystem::path(profileDir) / "profile.json";
  char* pref = SDL_GetPrefPath("", GAME_NAME);
  if (!pref) {
    engine::Log::Error(std::string("no data folder for the player's profile (") + SDL_GetError() +
                       "); this run keeps it in memory only");
    return {};
  }
  // The user's data folder (XDG_DATA_HOME) with this game's folder in it; the
  // trailing separator goes first.
  const std::filesystem::path folder = std::filesystem::path(pref).parent_path();
  SDL_free(pref);
  const std::filesystem::path file = folder / "profile.json";
  const std::filesystem::path earlier = folder.parent_path() / "sideview" / "game" / "profile.json";
  std::error_code error;
  if (!std::filesystem::exists(file) && std::filesystem::exists(earlier)) std::filesystem::rename(earlier, file, error);
  if (error)
    engine::Log::Error("Cannot move the profile " + earlier.string() + " to " + file.string() + ": " + error.message());
  return file;
}

// The window as the desktop knows the game; `fullscreen` unset leaves the
// choice to the profile.
engine::WindowSettings GameWindow(const std::filesystem::path& data, std::optional<bool> fullscreen,
                                  const std::filesystem::path& userDataFolder) {
  return {GAME_TITLE, GAME_APP_ID, data / "generated" / "icons" / "icon_128.png", fullscreen, userDataFolder};
}

int SceneIndexOf(const engine::Runtime& runtime, const std::string& scene) {
  if (scene.empty()) return 0;
  const bool isNumber = scene.find_first_not_of("0123456789") == std::string::npos;
  if (isNumber) {
    const int count = static_cast<int>(runtime.GetProject().ScenePaths().size());
    std::string unused;
    return app::ParseNumberArgument("--scene", scene, 0, count - 1, unused).value_or(-1);
  }
  return runtime.GetProject().SceneIndex(scene);
}

// Where `world` shows on the logical screen, so a script can place the pointer
// relative to it; null without a camera.
nlohmann::json ScreenPoint(glm::vec2 world) {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return nullptr;
  const glm::vec3 screen = camera->WorldToScreenPoint({world, 0.0f});
  return {screen.x, screen.y};
}

// The character the player steers, as the report line shows it; null before
// one is spawned. The weapon fields are null while it carries no weapon.
nlohmann::json PlayerReport() {
  const game::InputController* controller = game::InputController::Instance();
  const game::Character* character = controller ? controller->SelectedCharacter() : nullptr;
  if (!character) return nullptr;
  const glm::vec2 position = character->Position();
  const game::WeaponEntity* weapon = character->SelectedWeapon();
  const auto* description = character->Description();
  return {{"character", description ? nlohmann::json(description->Name()) : nlohmann::json(nullptr)},
          {"x", position.x},
          {"y", position.y},
          {"screen", ScreenPoint(position)},
          {"health", character->Health()},
          {"dead", character->IsDead()},
          {"in_air", character->InAir()},
          {"direction", character->DirectionByX()},
          {"weapon", weapon ? nlohmann::json(weapon->Weapon()->Name()) : nlohmann::json(nullptr)},
          {"magazine", weapon ? nlohmann::json(weapon->CartridgesInMagazine()) : nlohmann::json(nullptr)},
          {"reserve", weapon ? nlohmann::json(weapon->CartridgesTotal()) : nlohmann::json(nullptr)}};
}

// Which face of the in-game menu is up, if any.
nlohmann::json MenuShown() {
  const game::InGameMenu* menu = game::InGameMenu::Instance();
  if (!menu || !menu->HolderMenu || !menu->HolderMenu->ActiveInHierarchy()) return nullptr;
  return game::BattleEntity::LevelIsOver() ? "game_over" : "pause";
}

// The main menu's window on show, by its class name; null outside the main menu.
nlohmann::json MenuWindowShown() {
  const game::MainMenuUI* menu = game::MainMenuUI::Instance();
  const game::BaseWindow* window = menu ? menu->CurrentWindow() : nullptr;
  const engine::TypeInfo* type = window ? engine::TypeRegistry::Instance().Of(*window) : nullptr;
  return type ? nlohmann::json(type->Name()) : nlohmann::json(nullptr);
}

nlohmann::json FocusedControl() {
  const engine::EventSystem* events = engine::EventSystem::Current();
  const engine::GameObject* focused = events ? events->CurrentSelectedGameObject() : nullptr;
  return focused ? nlohmann::json(focused->Name()) : nlohmann::json(nullptr);
}

// The main menu loads the key bindings when it is created, so a scene past the
// menus starts as a player reaches it: through the main menu, which is built and
// replaced before the first frame, so nothing of it shows.
bool StartThroughMainMenu(engine::Runtime& runtime, int sceneIndex) {
  const game::GameBalance::LevelSettings* levels = game::B::Levels();
  const int menuIndex = levels ? runtime.GetScenes().SceneIndex(levels->MainMenuScene()) : -1;
  if (sceneIndex == 0 || sceneIndex == menuIndex || menuIndex < 0) return runtime.Start(sceneIndex);
  return runtime.Start(menuIndex) && runtime.GetScenes().LoadSceneNow(sceneIndex);
}

// --level: the start menu, then the main menu, then the level as its tile starts it.
bool StartLevel(engine::Runtime& runtime, const game::GameBalance::LevelSettings& levels,
                const game::GameBalance::LevelSettings::LevelPreset& level) {
  const int menuIndex = runtime.GetScenes().SceneIndex(levels.MainMenuScene());
  if (!runtime.Start(0) || (menuIndex > 0 && !runtime.GetScenes().LoadSceneNow(menuIndex))) return false;
  level.LoadLevel();
  return true;
}

void PrintReport(engine::Runtime& runtime, long long frames) {
  nlohmann::json report;
  report["scenes"] = nlohmann::json::array();
  for (engine::Scene* scene : runtime.GetScenes().LoadedScenes()) report["scenes"].push_back(scene->Name());
  report["frames"] = frames;
  report["time"] = engine::Time::GameTime();
  report["errors"] = engine::Log::ErrorCount();
  char hash[17];
  std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(runtime.StateHash()));
  report["state_hash"] = hash;
  report["sounds"] = runtime.GetAudio().PlayCounts();
  report["player"] = PlayerReport();
  const game::BattleEntity* battle = game::BattleEntity::Instance();
  report["enemies_alive"] = battle ? battle->EnemiesAlive() : 0;
  const game::SceneController::LevelPreset* level = game::SceneController::CurrentLevel();
  report["level"] = level ? nlohmann::json(level->LevelSceneName()) : nlohmann::json(nullptr);
  report["level_completed"] = level && level->LevelIsCompleted();
  report["game_over"] = game::BattleEntity::LevelIsOver();
  report["menu"] = MenuShown();
  const game::InputController* input = game::InputController::Instance();
  report["input"] = engine::EnumName(input ? input->GetInputType() : game::PlayerProfile::GetInputType());
  report["menu_window"] = MenuWindowShown();
  report["focus"] = FocusedControl();
  std::printf("%s\n", report.dump().c_str());
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  CommandLine options;
  CLI::App app{GAME_TITLE ": a side-view 2D action game."};
  app.set_version_flag("--version", GAME_TITLE " " GAME_VERSION, "Print the name and version and exit");
  app.add_flag("--headless", options.headless, "No window and no sound device; frames of exactly 1/60 s");
  CLI::Option* sceneOption =
      app.add_option("--scene", options.scene, "Start with this scene of the scene list (name or index)");
  app.add_option("--level", options.level, "Boot as the game does, then start this level (its scene name)")
      ->excludes(sceneOption);
  app.add_option("--frames", options.framesText, "Stop after N frames and print one JSON line");
  app.add_option("--assets", options.assets, "The content folder")->check(CLI::ExistingDirectory);
  app.add_option("--profile-dir", options.profileDir, "Keep the player's profile in this folder")
      ->check(CLI::Validator(
          [](const std::string& path) {
            std::error_code error;
            const bool file = std::filesystem::exists(path, error) && !std::filesystem::is_directory(path, error);
            return file ? "expected a folder, got the file " + path : std::string();
          },
          ""));
  app.add_option("--input", options.inputFile, "Scripted input: a JSON list of timed events");
  app.add_option("--seed", options.seedText, "Seed of every random number of the run");
  app.add_option("--screenshot", options.screenshot, "At the end, write the last frame to this PNG file");
  std::string schemaFolder;
  app.add_option("--schema", schemaFolder,
                 "Write JSON Schemas of the scene, template and settings files here, then stop");
  CLI::Option* windowedFlag = app.add_flag_callback(
      "--windowed", [&] { options.fullscreen = false; }, "Start in a window this time");
  app.add_flag_callback(
         "--fullscreen", [&] { options.fullscreen = true; }, "Start in desktop fullscreen this time")
      ->excludes(windowedFlag);
  // An empty value would read as an option not given: a run without end, seed 0,
  // the first scene, no level.
  const CLI::Validator notEmpty(
      [](const std::string& value) {
        return value.empty() ? std::string("expected a value, got an empty one") : std::string();
      },
      "");
  for (CLI::Option* option : app.get_options())
    if (option->get_type_size() > 0) option->check(notEmpty);
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::fprintf(stderr, "error: %s (see --help)\n", e.what());
    return kExitArguments;
  }
  std::string badNumber;
  if (!options.framesText.empty())
    options.frames = app::ParseNumberArgument("--frames", options.framesText, 1LL, LLONG_MAX, badNumber);
  if (!options.seedText.empty())
    options.seed =
        app::ParseNumberArgument("--seed", options.seedText, std::uint64_t{0}, UINT64_MAX, badNumber).value_or(0);
  if (!badNumber.empty()) {
    std::fprintf(stderr, "error: %s\n", badNumber.c_str());
    return kExitArguments;
  }
  if (!schemaFolder.empty()) {
    std::string error;
    if (engine::JsonSchema::WriteAll(schemaFolder, error)) return kExitOk;
    std::fprintf(stderr, "error: --schema %s\n", error.c_str());
    return kExitArguments;
  }

  const std::filesystem::path data = DataFolder();
  engine::RuntimeOptions runtimeOptions;
  runtimeOptions.assets = options.assets.empty() ? data / "assets" : std::filesystem::path(options.assets);
  runtimeOptions.profileFile = ProfileFile(options.profileDir);
  runtimeOptions.seed = options.seed;
  runtimeOptions.generatedAssets = data / "generated";
  runtimeOptions.audioDevice = !options.headless;
  if (!options.headless) {
    runtimeOptions.backend = engine::SdlWindowBackend::Create(
        GameWindow(data, options.fullscreen, runtimeOptions.profileFile.parent_path()));
    if (!runtimeOptions.backend && !options.frames) options.frames = kFallbackDemoFrames;
  }
  // Only a screenshot needs a picture: drawing every frame in software would
  // make long headless runs slow.
  if (!runtimeOptions.backend)
    runtimeOptions.backend = std::make_unique<engine::HeadlessBackend>(engine::HeadlessBackend::Drawing::OnDemand);

  std::unique_ptr<engine::Runtime> runtime;
  try {
    runtime = std::make_unique<engine::Runtime>(std::move(runtimeOptions));
  } catch (const engine::LoadError& e) {
    std::fprintf(stderr, "error: %s\n", e.what());
    return kExitContent;
  }

  const int sceneIndex = SceneIndexOf(*runtime, options.scene);
  if (sceneIndex < 0) {
    std::fprintf(stderr, "error: --scene %s is not in the scene list of project.json\n", options.scene.c_str());
    return kExitArguments;
  }
  if (!options.inputFile.empty()) {
    // A broken script is a bad argument, not broken content.
    try {
      runtime->GetInput().SetScript(engine::ScriptedInput::Load(options.inputFile, runtime->GetProject().Axes()));
    } catch (const engine::LoadError& e) {
      std::fprintf(stderr, "error: --input %s\n", e.what());
      return kExitArguments;
    }
  }
  if (!options.level.empty()) {
    const game::GameBalance::LevelSettings* levels = game::B::Levels();
    if (!levels) return kExitContent;
    const game::GameBalance::LevelSettings::LevelPreset* level = levels->LevelBySceneName(options.level);
    if (!level) {
      std::fprintf(stderr, "error: --level %s is not a level of LevelSettings\n", options.level.c_str());
      return kExitArguments;
    }
    if (!StartLevel(*runtime, *levels, *level)) return kExitContent;
  } else if (!StartThroughMainMenu(*runtime, sceneIndex)) {
    return kExitContent;
  }

  long long frame = 0;
  while (!options.frames || frame < *options.frames) {
    ++frame;
    if (!runtime->RunFrame()) break;
  }
  const bool screenshotWritten = options.screenshot.empty() || runtime->SaveScreenshot(options.screenshot);
  if (options.frames) PrintReport(*runtime, frame);
  return screenshotWritten ? kExitOk : kExitArguments;
}
