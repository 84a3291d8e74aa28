// `game --schema DIR` writes JSON Schemas that every shipped content file
// meets and that catch the mistakes authors make.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "support/game_process.h"
#include "support/json_schema_checker.h"

namespace {

namespace fs = std::filesystem;

// Throws on malformed JSON, so a broken content file fails the test instead of being checked as an
// empty value.
nlohmann::json ReadJson(const fs::path& path) {
  std::ifstream in(path);
  return nlohmann::json::parse(in);
}

class SchemaCliTest : public ::testing::Test {
 protected:
  // The schemas are written once for the whole suite, because the tests using them only read; a
  // run for each test would repeat the same work.
  static void SetUpTestSuite() {
    folder_ = new test::TempFolder("schema");
    const test::GameRun run = test::RunGame("--schema " + folder_->Path().string());
    ASSERT_EQ(run.status, 0) << run.err;
  }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }
  // Reads the file anew and returns by value, so a caller that wants references into the schema
  // must keep the result first.
  static nlohmann::json Schema(const char* kind) {
    return ReadJson(folder_->Path() / (std::string(kind) + ".schema.json"));
  }

  // Static because the suite's set-up and tear-down run without a fixture object.
  static test::TempFolder* folder_;
};

test::TempFolder* SchemaCliTest::folder_ = nullptr;

TEST_F(SchemaCliTest, EveryShippedSceneTemplateAndSettingsAssetValidates) {
  const fs::path assets = fs::path(GAME_SOURCE_DIR) / "assets";
  struct Kind {
    const char* schema;
    const char* folder;
  };
  // Counts the files really checked. Without it, folders holding no JSON would let the test pass
  // having compared nothing.
  int checked = 0;
  for (const Kind& kind : {Kind{"scene", "scenes"}, Kind{"template", "templates"}, Kind{"settings", "resources"}}) {
    const nlohmann::json schema = Schema(kind.schema);
    for (const auto& entry : fs::recursive_directory_iterator(assets / kind.folder)) {
      if (entry.path().extension() != ".json") continue;
      // The checker returns its complaints as text and an empty string when there are none, so a
      // failure prints what is wrong next to the path.
      EXPECT_EQ(test::CheckAgainstSchema(ReadJson(entry.path()), schema), "") << entry.path();
      ++checked;
    }
  }
  EXPECT_GT(checked, 20);
}

TEST_F(SchemaCliTest, MistakesOfAuthorsFailValidation) {
  struct Case {
    const char* schema;
    const char* document;
  };
  // One mistake a row: a misspelt field, an unknown component, an unknown object key, a value
  // outside an enumeration, text where a number or a list belongs, and a settings file with no
  // type. The misspellings are the point of the test.
  const Case cases[] = {
      {"scene", R"({"objects": [{"name": "A", "components": [{"type": "SelfDestroy", "destroyTme": 5}]}]})"},
      {"scene", R"({"objects": [{"name": "A", "components": [{"type": "NoSuchComponent"}]}]})"},
      {"scene", R"({"objects": [{"name": "A", "colour": "red"}]})"},
      {"template", R"({"name": "A", "components": [{"type": "PlaySound", "ClipPresset": {"Priority": "Highest"}}]})"},
      {"template", R"({"name": "A", "components": [{"type": "ResizePosition", "widthPortion": "half"}]})"},
      {"settings", R"({"type": "GameSettings", "defaultInputType": "Joystick"})"},
      {"settings", R"({"type": "AdvertSettings", "testDevices": "one"})"},
      {"settings", R"({"interstitialUnitId": "no type named"})"},
  };
  for (const Case& c : cases)
    EXPECT_NE(test::CheckAgainstSchema(nlohmann::json::parse(c.document), Schema(c.schema)), "") << c.document;
}

TEST_F(SchemaCliTest, FieldsCarryTheirTypesDefaultsAndEnumerationMembers) {
  // A copy, as the schema it is taken from is a temporary; `menu` and `settings` below refer into
  // it.
  const nlohmann::json defs = Schema("scene")["$defs"];
  const nlohmann::json& menu = defs["component.MenuManager"]["properties"];
  EXPECT_EQ(menu["destroyTime"]["type"], "number");
  EXPECT_EQ(menu["destroyTime"]["default"], 5.0);
  const nlohmann::json& settings = defs["settings.GameSettings"]["properties"];
  EXPECT_EQ(settings["defaultInputType"]["default"], "KeyboardAndMouse");
  // JSON arrays compare in order, so reordering the enumeration's members fails this check as
  // well.
  EXPECT_EQ(settings["defaultInputType"]["anyOf"][0]["enum"],
            nlohmann::json::array({"KeyboardAndMouse", "GamePad", "TouchScreen"}));
  // The condition must match as a whole, both the property's name and the value that shows the
  // field.
  const nlohmann::json condition = {{"PropertyToCheck", "PlayIfRendererIsVisible"}, {"ShowIfTrue", true}};
  EXPECT_EQ(defs["component.PlaySound"]["properties"]["Renderer"]["x-showInInspectorCondition"], condition);
  // The counterpart: a field without a condition carries no such key at all, not an empty one.
  EXPECT_FALSE(defs["component.PlaySound"]["properties"]["ClipPresset"].contains("x-showInInspectorCondition"));
}

// A plain TEST, outside the fixture, because it needs a run that fails and none of the shared
// schemas.
TEST(SchemaCli, AFolderThatCannotBeMadeIsABadArgument) {
  test::TempFolder folder("schema_bad");
  const fs::path blocker = folder.Write("file", "not a folder");
  // The requested folder lies beneath a regular file, so it cannot be created whatever the user's
  // rights.
  const test::GameRun run = test::RunGame("--schema " + (blocker / "inside").string());
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("error: --schema"), std::string::npos) << run.err;
}

}  // namespace
