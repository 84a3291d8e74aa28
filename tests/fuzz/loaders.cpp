/*
 * Feeds arbitrary bytes to one of the game's loaders, chosen by name, inside a scratch folder of
 * this process. RunLoader looks the name up in a fixed table; each entry writes the bytes to a
 * file where its loader expects them and then loads it, some also playing a few frames. Files that
 * are expensive to prepare are set up once and shared by later inputs, while the fuzzed file is
 * written anew for each one. An expected refusal is swallowed, and anything else that escapes a
 * loader counts as a finding.
 */
#include "loaders.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>

#include <unistd.h>

#include "core/game_settings.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animator_controller.h"
#include "platform/input/scripted_input.h"
#include "platform/log.h"
#include "platform/objects/instantiate.h"
#include "platform/render/sprite.h"
#include "platform/resources/resources.h"
#include "platform/runtime.h"
#include "platform/scenes/load_context.h"
#include "platform/scenes/project_settings.h"
#include "platform/scenes/scene_manager.h"
#include "platform/store/key_value_store.h"

namespace fuzz {
namespace fs = std::filesystem;

namespace {

// A folder of this process for the files the loaders read.
const fs::path& Scratch() {
  // Built on first use and kept for the whole process. The process id in the name keeps fuzzers
  // that run side by side out of each other's files.
  static const fs::path folder = [] {
    fs::path path = fs::temp_directory_path() / ("game_fuzz_" + std::to_string(::getpid()));
    fs::create_directories(path / "content" / "resources");
    fs::create_directories(path / "content" / "templates");
    fs::create_directories(path / "content" / "animation");
    fs::create_directories(path / "content" / "sprites");
    fs::create_directories(path / "content" / "scenes");
    return path;
  }();
  return folder;
}

void Write(const fs::path& file, const std::uint8_t* data, std::size_t size) {
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before a loader opens it. Truncating matters where a name is used again: a shorter input would
  // otherwise keep the tail of a longer one.
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// The shipped content, with the fuzzed file as a second root: the loaders see
// the game's own templates and settings around it.
std::unique_ptr<engine::Runtime> ShippedRuntime() {
  engine::RuntimeOptions options;
  options.assets = fs::path(GAME_SOURCE_DIR) / "assets";
  options.generatedAssets = Scratch() / "content";
  return std::make_unique<engine::Runtime>(std::move(options));
}

// A fresh name per input, since resources are cached by path for the run.
std::string FreshName(const char* folder, const char* extension) {
  // The first call for templates gives templates/fuzz1.json, the next one fuzz2.json.
  static std::uint64_t count = 0;
  return std::string(folder) + "/fuzz" + std::to_string(++count) + extension;
}

template <class T>
void LoadResource(const char* folder, const char* extension, const std::uint8_t* data, std::size_t size,
                  const std::function<void(engine::Runtime&, const T&)>& use = {}) {
  const std::string path = FreshName(folder, extension);
  Write(Scratch() / "content" / path, data, size);
  std::unique_ptr<engine::Runtime> runtime = ShippedRuntime();
  // The callback runs only if the file was accepted, and while the runtime that holds the resource
  // is still alive.
  if (const T* loaded = runtime->GetResources().LoadPath<T>(path); loaded && use) use(*runtime, *loaded);
  // The name is not used again, so without this the folder would grow by one file per input.
  fs::remove(Scratch() / "content" / path);
}

// A copy of the shipped content whose scene list ends with a fuzzed scene and a
// fuzzed map, each beside the shipped ones so that their relative paths hold.
const fs::path& FuzzedContent() {
  static const fs::path content = [] {
    const fs::path shipped = fs::path(GAME_SOURCE_DIR) / "assets";
    const fs::path copy = Scratch() / "scene_content";
    fs::create_directories(copy / "maps");
    // Everything is linked but these two: project.json gets a longer scene list, and maps has to
    // be a real folder, or the fuzzed map would be written into the shipped one.
    for (const auto& entry : fs::directory_iterator(shipped))
      if (entry.path().filename() != "project.json" && entry.path().filename() != "maps")
        fs::create_symlink(entry.path(), copy / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(shipped / "maps"))
      fs::create_symlink(entry.path(), copy / "maps" / entry.path().filename());
    nlohmann::json project = nlohmann::json::parse(std::ifstream(shipped / "project.json"));
    // The names must match the paths given to PlayScene, which finds its scene by searching this
    // list.
    project["scenes"].push_back("fuzz.json");
    project["scenes"].push_back("maps/fuzz.tmj");
    std::ofstream(copy / "project.json") << project.dump();
    return copy;
  }();
  return content;
}

// Loads the fuzzed scene file `path` of FuzzedContent() and plays a few frames of it.
void PlayScene(const std::string& path, const std::uint8_t* data, std::size_t size) {
  Write(FuzzedContent() / path, data, size);
  engine::RuntimeOptions options;
  options.assets = FuzzedContent();
  options.generatedAssets = fs::path(GAME_BINARY_DIR) / "generated";
  engine::Runtime runtime(std::move(options));
  const std::vector<std::string>& scenes = runtime.GetProject().ScenePaths();
  // Scenes are started by index, and the fuzzed one is looked up by its path because its place
  // depends on how many scenes ship before it.
  const int index = static_cast<int>(std::find(scenes.begin(), scenes.end(), path) - scenes.begin());
  // A scene that is refused ends the run here; no frame is played without one.
  if (runtime.Start(index))
    for (int frame = 0; frame < 3; ++frame) runtime.RunFrame();
}

const std::map<std::string, std::function<void(const std::uint8_t*, std::size_t)>>& Loaders() {
  static const std::map<std::string, std::function<void(const std::uint8_t*, std::size_t)>> loaders = {
      {"scene", [](const std::uint8_t* data, std::size_t size) { PlayScene("fuzz.json", data, size); }},
      {"map", [](const std::uint8_t* data, std::size_t size) { PlayScene("maps/fuzz.tmj", data, size); }},
      {"template",
       [](const std::uint8_t* data, std::size_t size) {
         LoadResource<engine::Template>("templates", ".json", data, size,
                                        [](engine::Runtime& runtime, const engine::Template& t) {
                                          // Instantiating needs a world to put the objects in, so
                                          // the first scene is started before that.
                                          if (!runtime.Start(0)) return;
                                          engine::Instantiate(t);
                                          runtime.RunFrame();
                                        });
       }},
      {"settings", [](const std::uint8_t* data,
                      std::size_t size) { LoadResource<engine::Asset>("resources", ".json", data, size); }},
      {"clip", [](const std::uint8_t* data,
                  std::size_t size) { LoadResource<engine::AnimationClip>("animation", ".clip.json", data, size); }},
      {"controller",
       [](const std::uint8_t* data, std::size_t size) {
         LoadResource<engine::AnimatorController>("animation", ".controller.json", data, size);
       }},
      {"input",
       [](const std::uint8_t* data, std::size_t size) {
         const fs::path file = Scratch() / "input.json";
         Write(file, data, size);
         // LoadError is how the loader turns down bad input and is no finding. Any other exception
         // passes through and ends the fuzzer.
         try {
           engine::ScriptedInput::Load(file, {});
         } catch (const engine::LoadError&) {
         }
       }},
      {"profile",
       [](const std::uint8_t* data, std::size_t size) {
         // Load, change, save: the saved file must load again without a complaint.
         const fs::path folder = Scratch() / "profile";
         // Removes what the previous input saved, so each run depends on its own bytes only and a
         // finding can be repeated.
         fs::remove_all(folder);
         fs::create_directories(folder);
         Write(folder / "profile.json", data, size);
         {
           // The inner block ends this store before the second one opens the same file.
           engine::KeyValueStore store(folder / "profile.json");
           store.SetInt("Fuzzed", 1);
         }
         // Capturing starts only now, as complaints about the fuzzed bytes are expected; the file
         // that the store wrote itself must give none.
         engine::LogCapture log;
         engine::KeyValueStore again(folder / "profile.json");
         // Aborting makes the fuzzer record the input, which a plain return would not.
         if (!log.Entries().empty() || again.GetInt("Fuzzed") != 1) std::abort();
       }},
      {"sprite",
       [](const std::uint8_t* data, std::size_t size) {
         const fs::path picture = Scratch() / "content" / "sprites" / "fuzz.png";
         // The picture is the same for every input and is copied once; only the description beside
         // it is fuzzed.
         if (!fs::exists(picture))
           fs::copy_file(fs::path(GAME_BINARY_DIR) / "generated" / "sprites" / "crate.png", picture);
         Write(Scratch() / "content" / "sprites" / "fuzz.json", data, size);
         engine::Sprite::Read(picture, "sprites/fuzz.png");
       }},
      {"project",
       [](const std::uint8_t* data, std::size_t size) {
         Write(Scratch() / "project.json", data, size);
         try {
           engine::ProjectSettings::Load(Scratch());
         } catch (const engine::LoadError&) {
         }
       }},
  };
  return loaders;
}

}  // namespace

// The names come in the sorted order of the map, starting with clip and controller, not in the
// order they are written in the table.
const std::vector<std::string>& LoaderNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> list;
    for (const auto& [name, loader] : Loaders()) list.push_back(name);
    return list;
  }();
  return names;
}

// Returns false only for an unknown name. True means that the loader ran, not that it accepted the
// data.
bool RunLoader(const std::string& name, const std::uint8_t* data, std::size_t size) {
  const auto loader = Loaders().find(name);
  if (loader == Loaders().end()) return false;
  engine::LogCapture quiet;
  loader->second(data, size);
  return true;
}

}  // namespace fuzz
