/*
 * Reads project.json into one settings object and answers lookups by name on it. Load checks for
 * unknown keys, reads the known ones in a fixed order, and fills in defaults last. A bad value
 * throws with its location, so no half-read settings are returned. A layer or scene is identified
 * by its position in its list, and the lookups return -1 for an unknown name.
 */
#include "platform/scenes/project_settings.h"

#include <algorithm>

#include "platform/resources/json_file.h"

namespace engine {

void InputAxisSettings::DescribeFields(Fields<InputAxisSettings>& f) {
  f.Add("name", &InputAxisSettings::name)
      .Add("negative", &InputAxisSettings::negative)
      .Add("positive", &InputAxisSettings::positive)
      .Add("gamepad_axis", &InputAxisSettings::gamepadAxis)
      .Add("dead_zone", &InputAxisSettings::deadZone);
}

namespace {

std::vector<std::string> ReadNames(const nlohmann::json& value, LoadContext& context) {
  std::vector<std::string> names;
  FieldTraits<std::vector<std::string>>::Read(names, value, context);
  return names;
}

}  // namespace

ProjectSettings ProjectSettings::Load(const std::filesystem::path& assetsRoot) {
  const std::string file = "project.json";
  const nlohmann::json json = ReadJsonFile(assetsRoot / file, file);
  // No project is passed, since this is the one being read; layer names are looked up in settings
  // instead.
  LoadContext context(file, nullptr, nullptr);
  if (!json.is_object()) context.Expected("an object", json);

  ProjectSettings settings;
  // One mask per layer with one bit per layer in it: all pairs collide until an ignored pair
  // clears its bits.
  settings.collides_.fill(0xFFFFFFFFu);
  static constexpr std::string_view kKeys[] = {"scenes",         "layers", "ignored_collisions",
                                               "sorting_layers", "axes",   "gravity"};
  for (const auto& [key, value] : json.items())
    if (std::find(std::begin(kKeys), std::end(kKeys), key) == std::end(kKeys)) {
      auto scope = context.Enter(key);
      context.Fail("unknown field \"" + key + "\" of the project settings");
    }
  // In this order: the collision pairs name layers.
  for (std::string_view name : kKeys) {
    if (!json.contains(name)) continue;
    const std::string key(name);
    const nlohmann::json& value = json[key];
    auto scope = context.Enter(key);
    if (key == "scenes") {
      settings.scenes_ = ReadNames(value, context);
      for (std::size_t i = 0; i < settings.scenes_.size(); ++i) {
        const std::string& path = settings.scenes_[i];
        const std::filesystem::path scene(path);
        // scenes/Level1.json has the stem Level1 and passes. A bare .json has no extension by the
        // rules of std::filesystem and fails, and Level1.JSON fails because case counts.
        if (scene.stem().empty() || (scene.extension() != ".json" && scene.extension() != ".tmj")) {
          auto item = context.Enter(i);
          context.Fail("expected a scene path ending in .json or a map path ending in .tmj, got \"" + path + "\"");
        }
      }
    } else if (key == "layers") {
      const auto names = ReadNames(value, context);
      // Layers are bit numbers in 32-bit masks, so the limit also keeps the shifts below in range.
      if (names.size() > 32) context.Fail("expected at most 32 layers");
      for (std::size_t i = 0; i < names.size(); ++i) {
        // Empty names may repeat: they hold a place so that later layers keep their numbers.
        if (!names[i].empty() && std::count(names.begin(), names.end(), names[i]) > 1) {
          auto item = context.Enter(i);
          context.Fail("expected unique layer names, \"" + names[i] + "\" is used twice");
        }
        settings.layers_[i] = names[i];
      }
    } else if (key == "ignored_collisions") {
      if (!value.is_array()) context.Expected("a list of layer pairs", value);
      for (std::size_t i = 0; i < value.size(); ++i) {
        auto item = context.Enter(i);
        const auto pair = ReadNames(value[i], context);
        if (pair.size() != 2) context.Expected("a pair of layer names", value[i]);
        const int a = settings.LayerByName(pair[0]), b = settings.LayerByName(pair[1]);
        if (a < 0 || b < 0)
          context.Fail("expected layer names listed under \"layers\", got \"" + pair[a < 0 ? 0 : 1] + "\"");
        // Both directions are cleared to keep the table symmetric: ignoring layers 8 and 10 clears
        // bit 10 of mask 8 and bit 8 of mask 10.
        settings.collides_[static_cast<std::size_t>(a)] &= ~(1u << b);
        settings.collides_[static_cast<std::size_t>(b)] &= ~(1u << a);
      }
    } else if (key == "sorting_layers") {
      settings.sortingLayers_ = ReadNames(value, context);
    } else if (key == "axes") {
      FieldTraits<std::vector<InputAxisSettings>>::Read(settings.axes_, value, context);
    } else if (key == "gravity") {
      FieldTraits<glm::vec2>::Read(settings.gravity_, value, context);
    }
  }
  // Covers a missing key as well as an empty list; no scope is open here, so the location is /.
  if (settings.scenes_.empty()) context.Fail("expected a non-empty \"scenes\" list");
  if (settings.layers_[0].empty()) settings.layers_[0] = "Default";
  if (settings.sortingLayers_.empty()) settings.sortingLayers_ = {"Default"};
  return settings;
}

// Takes a full path or a bare name: Level1 finds scenes/Level1.json. When two scenes share a name,
// the first listed wins.
int ProjectSettings::SceneIndex(const std::string& pathOrName) const {
  for (std::size_t i = 0; i < scenes_.size(); ++i)
    if (scenes_[i] == pathOrName || SceneNameOfPath(scenes_[i]) == pathOrName) return static_cast<int>(i);
  return -1;
}

std::string ProjectSettings::SceneNameOfPath(const std::string& path) {
  return std::filesystem::path(path).stem().string();
}

int ProjectSettings::LayerByName(const std::string& name) const {
  // Unnamed layers are stored as empty strings, so an empty name would otherwise match one of
  // them.
  if (name.empty()) return -1;
  for (std::size_t i = 0; i < layers_.size(); ++i)
    if (layers_[i] == name) return static_cast<int>(i);
  return -1;
}

int ProjectSettings::SortingLayerIndex(const std::string& name) const {
  auto it = std::find(sortingLayers_.begin(), sortingLayers_.end(), name);
  return it == sortingLayers_.end() ? -1 : static_cast<int>(it - sortingLayers_.begin());
}

}  // namespace engine
