#include "platform/resources/json_file.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "platform/scenes/load_context.h"

namespace engine {

namespace {

// The library reports a number too large for a double without a place in the
// text; its parser hands the place to the SAX interface, so this one keeps it.
class LocatingDomParser : public nlohmann::detail::json_sax_dom_parser<nlohmann::json> {
 public:
  LocatingDomParser(nlohmann::json& result, const std::string& text, const std::string& displayName)
      : json_sax_dom_parser(result), text_(text), displayName_(displayName) {}

  template <class Exception>
  bool parse_error(std::size_t position, const std::string& token, const Exception& e) {
    std::string what = e.what();
    if (e.id == 406) {
      // Where the number starts: the reported place lies somewhere after it.
      const std::size_t end = std::min(position, text_.size());
      const std::size_t start = std::min(text_.rfind(token, end), end);
      const std::string_view before(text_.data(), start);
      const auto line = std::count(before.begin(), before.end(), '\n') + 1;
      const std::size_t lineStart = before.rfind('\n');
      const std::size_t column = (lineStart == std::string_view::npos ? start : start - lineStart - 1) + 1;
      throw LoadError(
          fmt::format("{}: not valid JSON: line {}, column {}: expected a number within the range of a "
                      "double, got {}",
                      displayName_, line, column, token));
    }
    // The library's text carries the line and column; drop its "[json.exception...]" prefix.
    if (auto pos = what.find("] "); pos != std::string::npos) what = what.substr(pos + 2);
    throw LoadError(fmt::format("{}: not valid JSON: {}", displayName_, what));
  }

 private:
  const std::string& text_;
  const std::string& displayName_;
};

}  // namespace

nlohmann::json ParseJson(const std::string& text, const std::string& displayName) {
  nlohmann::json result;
  LocatingDomParser parser(result, text, displayName);
  nlohmann::json::sax_parse(text, &parser);
  return result;
}

nlohmann::json ReadJsonFile(const std::filesystem::path& path, const std::string& displayName) {
  std::ifstream in(path, std::ios::binary);
  if (!in)
    throw LoadError(fmt::format("{}: cannot be read (no such file in {})", displayName, path.parent_path().string()));
  std::stringstream text;
  text << in.rdbuf();
  return ParseJson(text.str(), displayName);
}

}  // namespace engine
