// The layers of src/ hold by this test, not by discipline: the engine never
// sees the game, the game's bottom layer sees only the engine, the characters
// never see the controls built on them, and no game folder reaches up into the
// program's entry point.
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// "platform/ui/canvas.h" gives "platform". A path without a slash comes back whole, because substr
// then runs to the end.
std::string TopFolder(const std::string& path) { return path.substr(0, path.find('/')); }

// Why `file` (relative to src/) may not include `included`; nothing when it may.
std::optional<std::string> LayerViolation(const std::string& file, const std::string& included) {
  // Layers are judged by the text of the include alone, so includes must be written relative to
  // src/. A bare "scene.h" would count as a layer of its own and be refused in platform and core.
  const std::string from = TopFolder(file);
  const std::string to = TopFolder(included);
  if (from == "platform" && to != "platform") return "the engine layer includes game code";
  if (from == "core" && to != "core" && to != "platform") return "core includes a game folder above it";
  if (from == "characters" && to == "control") return "the characters include the controls built on them";
  if (from != "app" && from != "platform" && to == "app") return "a game folder includes the program's entry point";
  return std::nullopt;
}

// Tests the rule on fixed pairs, so that a rule which allows everything cannot let the walk over
// the tree below pass unnoticed.
TEST(SourceLayers, RuleRefusesEachCrossingAndAllowsTheSubsystemOrder) {
  const struct {
    const char* file;
    const char* included;
    bool allowed;
  } cases[] = {
      {"platform/scenes/scene.cpp", "platform/physics/collider_2d.h", true},
      {"platform/sdl/sdl_backend.cpp", "core/b.h", false},
      {"core/b.h", "platform/resources/asset.h", true},
      {"core/game_settings.h", "flow/level_settings.h", false},
      {"core/sound_settings.h", "audio/audio_clip_preset.h", false},
      {"characters/character.cpp", "world/camera_controller.h", true},
      {"characters/spawn_controller.h", "control/ai_config.h", false},
      {"control/ai_controller.h", "characters/input_base_class.h", true},
      {"flow/spawn_controller.cpp", "control/ai_controller.h", true},
      {"menus/menu_manager.cpp", "app/number_argument.h", false},
      {"app/main.cpp", "menus/menu_manager.h", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(!LayerViolation(c.file, c.included).has_value(), c.allowed) << c.file << " -> " << c.included;
}

TEST(SourceLayers, EveryIncludeOfTheTreeKeepsToItsLayer) {
  const fs::path src = fs::path(GAME_SOURCE_DIR) / "src";
  // Group 1 is the quoted path; includes in angle brackets do not match. The pattern itself
  // contains a parenthesis followed by a quote, so the raw string needs its own delimiter.
  const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<std::string> violations;
  int filesRead = 0;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(src)) {
    const std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
    ++filesRead;
    // The generic form has forward slashes on each platform, which TopFolder splits on.
    const std::string file = fs::relative(entry.path(), src).generic_string();
    std::ifstream in(entry.path());
    std::string line;
    // The count goes up in the loop header, so lines skipped by continue are still numbered.
    for (int number = 1; std::getline(in, line); ++number) {
      std::smatch match;
      if (!std::regex_search(line, match, include)) continue;
      if (const auto why = LayerViolation(file, match[1].str()))
        violations.push_back(file + ":" + std::to_string(number) + " includes " + match[1].str() + ": " + *why);
    }
  }
  // A tree with few or no sources would yield no violations and pass, so the number of files read
  // is checked too.
  EXPECT_GT(filesRead, 100) << "src/ was not found under " << src;
  std::string report;
  for (const std::string& violation : violations) report += violation + "\n";
  EXPECT_TRUE(violations.empty()) << report;
}

}  // namespace
