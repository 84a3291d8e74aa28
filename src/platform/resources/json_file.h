#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// Reads and parses a content file. Throws LoadError naming `displayName` when the
// file is missing or is not valid JSON.
nlohmann::json ReadJsonFile(const std::filesystem::path& path, const std::string& displayName);

// Parses the text of a content file. Throws LoadError naming `displayName`, the
// line and the column when it is not valid JSON or holds a number beyond the
// range of a double.
nlohmann::json ParseJson(const std::string& text, const std::string& displayName);

}  // namespace engine
