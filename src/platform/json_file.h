#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// Reads and parses a content file. Throws LoadError naming `displayName` when the
// file is missing or is not valid JSON.
nlohmann::json ReadJsonFile(const std::filesystem::path& path, const std::string& displayName);

}  // namespace engine
