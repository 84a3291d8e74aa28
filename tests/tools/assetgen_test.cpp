// The generated pictures and sounds are content: the same bytes on every run,
// and every file the game's content names.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

// Runs the generator into an empty directory and returns its path. The process id keeps
// simultaneous test runs apart, and clearing the directory first stops leftovers from being
// counted as output. A failed command is recorded but does not end the test.
fs::path Generate(const std::string& name) {
  const fs::path out = fs::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
  fs::remove_all(out);
  const std::string command = std::string(ASSETGEN_BINARY) + " " + out.string() + " > /dev/null";
  EXPECT_EQ(std::system(command.c_str()), 0);
  return out;
}

// Reads in binary so that no byte is translated. A file that cannot be opened gives an empty
// string, so a non-empty file absent from the second run shows up as a difference.
std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(AssetGeneratorTest, TwoRunsWriteTheSameBytesAndTheManifestListsEveryFile) {
  const fs::path a = Generate("assetgen_a");
  const fs::path b = Generate("assetgen_b");
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(a)) {
    if (!entry.is_regular_file()) continue;
    ++files;
    const fs::path relative = fs::relative(entry.path(), a);
    EXPECT_EQ(Bytes(entry.path()), Bytes(b / relative)) << relative;
  }
  EXPECT_GT(files, 100);

  const nlohmann::json manifest = nlohmann::json::parse(Bytes(a / "manifest.json"));
  // This has to stop the test on failure: looking up a missing key in a const json object is
  // undefined behaviour.
  ASSERT_TRUE(manifest.is_array() || manifest.contains("files")) << manifest.dump().substr(0, 200);
  const nlohmann::json& list = manifest.is_array() ? manifest : manifest["files"];
  for (const auto& item : list) EXPECT_TRUE(fs::exists(a / item["path"].get<std::string>())) << item.dump();
  for (const char* needed : {"sprites/placeholder.png", "sprites/crate.png", "sprites/hero1_body.png",
                             "sounds/jump.wav", "music/menu_theme.wav"})
    EXPECT_TRUE(fs::exists(a / needed)) << needed;
  fs::remove_all(a);
  fs::remove_all(b);
}

}  // namespace
