#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "platform/asset.h"
#include "platform/template.h"

namespace engine {

class LoadContext;
class ProjectSettings;

// Assets by path under the content folder, loaded on first use and kept for the
// run. Settings assets are JSON objects naming their type:
//   {"type": "LayersSettings", "groundLayer": ["Ground"], ...}
// and are found by name in resources/ ("GameSettings" is resources/GameSettings.json).
class Resources {
 public:
  Resources(std::filesystem::path root, const ProjectSettings& project) : root_(std::move(root)), project_(project) {}

  const std::filesystem::path& Root() const { return root_; }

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

 private:
  const Asset* LoadOrReport(const std::string& path, std::type_index wanted);
  std::unique_ptr<Asset> ReadSettings(const nlohmann::json& value, LoadContext& context, std::type_index wanted);
  std::unique_ptr<Asset> ReadTemplate(const nlohmann::json& value, LoadContext& context);
  static void CheckType(const Asset& asset, std::type_index wanted, const std::string& path);

  std::filesystem::path root_;
  const ProjectSettings& project_;
  std::unordered_map<std::string, std::unique_ptr<Asset>> cache_;
  std::vector<std::unique_ptr<Asset>> inline_;
  std::unordered_set<std::string> loading_;  // to refuse files that include themselves
};

}  // namespace engine
