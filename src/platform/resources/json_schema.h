#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// JSON Schemas of the content files, built from the registered component and
// settings types: every field with its type, enumeration members and default,
// marked fields with their condition. Editors that read JSON Schema check and
// complete scenes, templates and settings assets with them. Each file holds
// the definitions of every type under "$defs", so it stands on its own.
class JsonSchema {
 public:
  static constexpr const char* kSceneFile = "scene.schema.json";
  static constexpr const char* kTemplateFile = "template.schema.json";
  static constexpr const char* kSettingsFile = "settings.schema.json";

  static nlohmann::json Scene();
  static nlohmann::json Template();
  static nlohmann::json Settings();

  // Writes the three files into `folder`, creating it; false with the reason
  // in `error` when that fails.
  static bool WriteAll(const std::filesystem::path& folder, std::string& error);
};

}  // namespace engine
