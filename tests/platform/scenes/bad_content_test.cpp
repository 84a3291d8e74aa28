/*
 * Feeds broken scene files and broken settings assets to a running test runtime and compares the
 * logged errors with the expected text, then reads the fixture project's settings directly. The
 * scene cases share one runtime: a good scene goes in first and each refused load has to leave it
 * in place, so every case starts from the same state. The settings cases go through the resource
 * loader and match the errors by their order. The project settings test needs no runtime.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/log.h"
#include "platform/scenes/project_settings.h"
#include "platform/scenes/scene.h"
#include "support/runtime_fixture.h"
#include "support/test_components.h"

using ::testing::HasSubstr;

namespace {

class BadContentTest : public test::RuntimeTest {};

struct BrokenFile {
  const char* scene;
  const char* expectedLine;  // the whole error line, or a part of it where the parser words it
};

TEST_F(BadContentTest, EachBrokenSceneIsRefusedWithOneLineNamingFileLocationAndExpectation) {
  // The location after the file name is a JSON pointer counted from 0, so
  // /objects/1/components/0/Speed is the Speed field of the first component of the second object.
  // Text that is not JSON has no such path and is located by line and column instead.
  const BrokenFile cases[] = {
      {"not_json",
       "scenes/broken/not_json.json: not valid JSON: parse error at line 1, column 28: syntax error while parsing "
       "object key"},
      {"unknown_component",
       "scenes/broken/unknown_component.json: /objects/0/components/0/type: unknown component type "
       "\"NoSuchComponent\""},
      {"unknown_field",
       "scenes/broken/unknown_field.json: /objects/0/components/0/Cuont: unknown field \"Cuont\" of TestFields"},
      {"wrong_type",
       "scenes/broken/wrong_type.json: /objects/1/components/0/Speed: expected a number, got the string \"fast\""},
      {"bad_reference",
       "scenes/broken/bad_reference.json: /objects/0/components/0/Target: reference \"#nobody\" does not resolve: no "
       "object has the id \"nobody\""},
      {"bad_layer",
       "scenes/broken/bad_layer.json: /objects/0/layer: expected a layer name of project.json, got \"Water\""},
      {"bad_template",
       "scenes/broken/bad_template.json: /objects/0/template: in the template it refers to: templates/broken.json: "
       "/components/0/Count: expected a whole number, got the string \"many\""},
      {"missing_file", "scenes/broken/missing_file.json: cannot be read"},
      {"not_an_object", "scenes/broken/not_an_object.json: /: expected a scene object"},
      {"number_overflow",
       "scenes/broken/number_overflow.json: not valid JSON: line 1, column 43: expected a number within the range of a "
       "double, got 1e999"},
      {"float_overflow",
       "scenes/broken/float_overflow.json: /objects/0/position/0: expected a number from -1000000 to 1000000, got the "
       "number 1e+300"},
  };
  // Gives the refused loads something they could wrongly replace; without it the checks on the
  // loaded scenes below would have nothing to compare.
  ASSERT_TRUE(Scenes().LoadSceneNow(1));
  for (const BrokenFile& c : cases) {
    // A new capture for each case keeps the count of one entry about this load alone.
    engine::LogCapture log;
    Scenes().LoadScene(c.scene);
    // LoadScene only queues the request; the step carries it out and logs the refusal.
    Step();
    ASSERT_EQ(log.Entries().size(), 1u) << c.scene;
    EXPECT_THAT(log.Entries()[0].message, HasSubstr(c.expectedLine)) << c.scene;
    ASSERT_EQ(Scenes().LoadedScenes().size(), 1u) << c.scene;
    EXPECT_EQ(Scenes().LoadedScenes()[0]->Name(), "second") << "the refused load kept what was loaded";
  }
}

TEST_F(BadContentTest, BrokenSettingsAssetsAreReportedAndRetriedNextTime) {
  engine::LogCapture log;
  EXPECT_EQ(Runtime().GetResources().Load<test::TestSettings>("WrongType"), nullptr);
  EXPECT_EQ(Runtime().GetResources().Load<test::TestSettings>("NotSettings"), nullptr);
  EXPECT_EQ(Runtime().GetResources().Load<test::TestSettings>("Missing"), nullptr);
  EXPECT_EQ(Runtime().GetResources().LoadPath<test::TestSettings>("../project.json"), nullptr);
  // Asking for the same missing asset again has to log again, which shows that a failure is not
  // cached. That makes five errors from four different assets.
  EXPECT_EQ(Runtime().GetResources().Load<test::TestSettings>("Missing"), nullptr);
  const auto errors = log.Messages(engine::LogLevel::Error);
  ASSERT_EQ(errors.size(), 5u);
  EXPECT_EQ(errors[0], "resources/WrongType.json: /level: expected a whole number, got the string \"high\"");
  EXPECT_EQ(errors[1], "resources/NotSettings.json: /: expected a settings object, got a list");
  EXPECT_THAT(errors[2], HasSubstr("resources/Missing.json: cannot be read"));
  EXPECT_EQ(errors[3], "../project.json: asset paths must stay inside the content folder");
  EXPECT_EQ(errors[4], errors[2]);
  const auto* good = Runtime().GetResources().Load<test::TestSettings>("TestSettings");
  ASSERT_NE(good, nullptr);
  EXPECT_EQ(good, Runtime().GetResources().Load<test::TestSettings>("TestSettings"));  // cached
}

TEST(ProjectSettingsTest, LayersCollisionsAndAxesAreRead) {
  const engine::ProjectSettings project = engine::ProjectSettings::Load(test::FixtureAssets());
  EXPECT_EQ(project.LayerByName("Ground"), 8);
  // An unknown or empty name gives -1, not 0, which could be taken for the index of a layer.
  EXPECT_EQ(project.LayerByName("Water"), -1);
  EXPECT_EQ(project.LayerByName(""), -1);
  // A layer can be set not to collide with itself and still collide with another.
  EXPECT_FALSE(project.LayersCollide(9, 9));
  EXPECT_TRUE(project.LayersCollide(9, 10));
  ASSERT_EQ(project.Axes().size(), 1u);
  EXPECT_EQ(project.Axes()[0].name, "Horizontal");
  EXPECT_FLOAT_EQ(project.Axes()[0].deadZone, 0.2f);
  EXPECT_EQ(project.SortingLayerIndex("Foreground"), 2);
}

}  // namespace
