/*
 * Loads a whole content file into memory and parses it, turning both a file that cannot be opened
 * and a syntax error into a LoadError that starts with the caller's display name.
 */
#include "platform/json_file.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "platform/load_context.h"

namespace engine {

nlohmann::json ReadJsonFile(const std::filesystem::path& path, const std::string& displayName) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw LoadError(fmt::format("{}: cannot be read (no such file in {})", displayName, path.parent_path().string()));
  std::stringstream text;
  text << in.rdbuf();
  try {
    return nlohmann::json::parse(text.str());
  } catch (const nlohmann::json::parse_error& e) {
    // The library's text carries the line and column; drop its "[json.exception...]" prefix.
    std::string what = e.what();
    // Adding 2 steps over the bracket and the space; a text without them is kept whole.
    if (auto pos = what.find("] "); pos != std::string::npos) what = what.substr(pos + 2);
    throw LoadError(fmt::format("{}: not valid JSON: {}", displayName, what));
  }
}

}  // namespace engine
