// resources/: settings assets, typed fields described once per type, JSON files and schemas.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "platform/resources/asset.h"
#include "platform/scenes/template.h"

namespace engine {

class LoadContext;
class ProjectSettings;

// Whether a content file is there. A path the system cannot even look up (a
// name too long for it) counts as missing: content names a file, it cannot
// make the lookup throw.
bool ContentFileExists(const std::filesystem::path& file);

// Assets by path under the content folder, loaded on first use and kept for the
// run. Settings assets are JSON objects naming their type:
//   {"type": "LayersSettings", "groundLayer": ["Ground"], ...}
// and are found by name in resources/ ("GameSettings" is resources/GameSettings.json).
class Resources {
 public:
  // `generated`: a second content root searched after `root` (the pictures and
  // sounds the build generates); empty when there is none.
  Resources(std::filesystem::path root, const ProjectSettings& project, std::filesystem::path generated = {})
      : root_(std::move(root)), generated_(std::move(generated)), project_(project) {}

  const std::filesystem::path& Root() const { return root_; }
  // The file of a content path in the first root that has it; under the content
  // folder when none has it, so that errors name the expected place.
  std::filesystem::path Locate(const std::string& path) const;

  // Files that are not JSON (pictures, sounds) are read by the reader registered
  // for their extension (".png"). It gets the located file, which may not
  // exist: a reader may stand in a placeholder for a missing file, or throw
  // LoadError. A second reader for the same extension is refused.
  using FileReader = std::function<std::unique_ptr<Asset>(Resources& resources, const std::filesystem::path& file,
                                                          const std::string& path)>;
  static bool RegisterFileReader(std::string extension, FileReader reader);
  // JSON assets of a format of their own (animation clips and controllers) are
  // read by the reader registered for the wanted type, in files and inline.
  // A second reader for the same type is refused.
  using JsonReader = std::function<std::unique_ptr<Asset>(const nlohmann::json& value, LoadContext& context)>;
  static bool RegisterJsonReader(std::type_index type, JsonReader reader);

  // A settings asset by resource name; nothing (and one error line) when it
  // cannot be loaded. A failed load is not remembered: the next call tries again.
  template <class T>
  const T* Load(std::string_view name) {
    return dynamic_cast<const T*>(LoadOrReport("resources/" + std::string(name) + ".json", typeid(T)));
  }
  template <class T>
  const T* LoadPath(const std::string& path) {
    return dynamic_cast<const T*>(LoadOrReport(path, typeid(T)));
  }
  const Template* LoadTemplate(const std::string& path) { return LoadPath<Template>(path); }

  // For loaders: throws LoadError instead of reporting.
  const Asset& LoadOrThrow(const std::string& path, std::type_index wanted);
  // A settings asset written inline inside another file, owned here too.
  const Asset& ReadInline(const nlohmann::json& value, LoadContext& context, std::type_index wanted);

  // A content file's JSON (a scene, a map's tileset), parsed on its first use
  // and kept for the run, so that loading it again does not read the disk
  // again. Throws LoadError, and keeps nothing, when it cannot be read.
  const nlohmann::json& ParsedFile(const std::string& path);
  // The same for a JSON file found by its place on disk rather than by a content
  // path (a picture folder's manifest, read by every picture of the folder):
  // null when there is no such file, which is kept too.
  const nlohmann::json* ParsedFileAt(const std::filesystem::path& file);

  // An error line for a fault that many assets share (a broken manifest that
  // every picture of its folder reads), written the first time in the run only.
  void ReportOnce(const std::string& message);

 private:
  const Asset* LoadOrReport(const std::string& path, std::type_index wanted);
  std::unique_ptr<Asset> ReadJson(const nlohmann::json& value, LoadContext& context, std::type_index wanted);
  std::unique_ptr<Asset> ReadSettings(const nlohmann::json& value, LoadContext& context, std::type_index wanted);
  std::unique_ptr<Asset> ReadTemplate(const nlohmann::json& value, LoadContext& context);
  static void CheckType(const Asset& asset, std::type_index wanted, const std::string& path);

  static std::unordered_map<std::string, FileReader>& FileReaders();
  static std::unordered_map<std::type_index, JsonReader>& JsonReaders();

  std::filesystem::path root_;
  std::filesystem::path generated_;
  const ProjectSettings& project_;
  std::unordered_map<std::string, std::unique_ptr<Asset>> cache_;
  std::unordered_map<std::string, nlohmann::json> parsed_;
  std::unordered_map<std::string, std::optional<nlohmann::json>> parsedAt_;
  std::vector<std::unique_ptr<Asset>> inline_;
  std::unordered_set<std::string> loading_;  // to refuse files that include themselves
  std::unordered_set<std::string> reported_;
};

}  // namespace engine
