/*
 * Loads Tiled maps as scenes and checks what they turn into: tile layers become sprites and box
 * colliders, and map objects become copies of templates with their properties written into
 * component fields. Tiled counts pixels downwards from the top, while the expected values here are
 * in tiles and count upwards from the bottom edge. The last test loads broken maps on top of a
 * good scene, which has to stay loaded while one error line is logged for each map.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/log.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scenes/scene.h"
#include "support/runtime_fixture.h"
#include "support/test_components.h"

using test::TestFields;
using ::testing::HasSubstr;

namespace {

class TiledMapTest : public test::RuntimeTest {
 protected:
  // Searches the root objects of the scene named "map" only, and returns null when that scene is
  // not loaded or has no such root.
  engine::GameObject* Root(const std::string& name) {
    engine::Scene* scene = Scenes().FindLoaded("map");
    if (!scene) return nullptr;
    for (std::size_t i = 0; i < scene->RootCount(); ++i)
      if (scene->Root(i).Name() == name) return &scene->Root(i);
    return nullptr;
  }
};

// The fixture map is 4 x 3 tiles; rows from the top: . . d .  /  S S . .  /  S S . S
// (S solid, d decoration), a spawn point, a templated pickup and a zone rectangle.
TEST_F(TiledMapTest, TileLayersDrawRunsAndCollideWithOneBoxPerRectangleOfSolidTiles) {
  // Loaded by its path here and by the bare name "map" in the next test; both lead to the same
  // scene, whose name is the file name without folder and extension.
  ASSERT_TRUE(Scenes().LoadSceneNow(Scenes().SceneIndex("maps/map.tmj")));
  engine::GameObject* ground = Root("Ground");
  ASSERT_NE(ground, nullptr);
  EXPECT_EQ(ground->Layer(), 8) << "tile layers default to the Ground layer";

  // Offsets are box centres. The four solid tiles on the left span x 0 to 2 and y 0 to 2, which
  // gives centre (1, 1) and size (2, 2). The lone solid tile at the bottom right spans x 3 to 4
  // and y 0 to 1, with its centre at (3.5, 0.5). The decoration tile gets no box.
  std::vector<std::pair<glm::vec2, glm::vec2>> boxes;
  for (auto* box : ground->GetComponents<engine::BoxCollider2D>()) boxes.emplace_back(box->Offset(), box->Size());
  EXPECT_THAT(boxes, ::testing::UnorderedElementsAre(std::pair{glm::vec2(1, 1), glm::vec2(2, 2)},
                                                     std::pair{glm::vec2(3.5f, 0.5f), glm::vec2(1, 1)}));

  // Unlike the boxes, runs join tiles within one row only, so the solid square needs two runs and
  // the map four. They come from the top row down and from left to right. The decoration tile in
  // the top row spans x 2 to 3 and y 2 to 3, so its centre is (2.5, 2.5).
  std::vector<std::pair<glm::vec3, glm::vec2>> runs;
  for (std::size_t i = 0; i < ground->ChildCount(); ++i) {
    engine::GameObject& run = ground->Child(i);
    auto* sprite = run.GetComponent<engine::SpriteRenderer>();
    // Every child of the layer has to be a run with a sprite; stopping here keeps the lines below
    // from using a null pointer.
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->DrawMode(), engine::SpriteDrawMode::Tiled);
    EXPECT_EQ(sprite->SortingLayerName(), "Foreground");
    EXPECT_EQ(sprite->SortingOrder(), 2);
    runs.emplace_back(run.GetTransform().Position(), sprite->Size());
  }
  EXPECT_THAT(runs, ::testing::ElementsAre(std::pair{glm::vec3(2.5f, 2.5f, 0), glm::vec2(1, 1)},
                                           std::pair{glm::vec3(1, 1.5f, 0), glm::vec2(2, 1)},
                                           std::pair{glm::vec3(1, 0.5f, 0), glm::vec2(2, 1)},
                                           std::pair{glm::vec3(3.5f, 0.5f, 0), glm::vec2(1, 1)}));
}

TEST_F(TiledMapTest, ObjectsBecomeTemplateCopiesWithTheirPropertiesAsFields) {
  ASSERT_TRUE(Scenes().LoadSceneNow(Scenes().SceneIndex("map")));
  engine::GameObject* markers = Root("Markers");
  ASSERT_NE(markers, nullptr);
  engine::GameObject* spawn = markers->FindByPath("Spawn");
  engine::GameObject* thing = markers->FindByPath("Thing");
  engine::GameObject* zone = markers->FindByPath("Zone");
  ASSERT_TRUE(spawn && thing && zone);
  EXPECT_EQ(spawn->GetTransform().Position(), glm::vec3(2, 2, 0)) << "a point marks its place, y up from the bottom";

  auto* fields = thing->GetComponent<TestFields>();
  ASSERT_NE(fields, nullptr) << "the class names the template";
  EXPECT_EQ(thing->GetTransform().Position(), glm::vec3(1, 0, 0));
  EXPECT_EQ(fields->Count, 1) << "what the properties leave alone stays as the template has it";
  EXPECT_FLOAT_EQ(fields->Speed, 2.5f);
  EXPECT_EQ(fields->Label, "hello");
  EXPECT_EQ(fields->Points, (std::vector<glm::vec2>{{1, 2}}));
  EXPECT_EQ(fields->Target.Get(), spawn) << "an object property refers by Tiled id";
  ASSERT_NE(thing->FindByPath("Glow"), nullptr) << "the template's children come along";

  // The zone's origin is the middle of its bottom edge. At (1, 1) with size (2, 1) it covers x 0
  // to 2 and y 1 to 2, so the box needs an offset of half the height to be centred on it.
  auto* box = zone->GetComponent<engine::BoxCollider2D>();
  ASSERT_NE(box, nullptr) << "the template property names the template";
  EXPECT_EQ(zone->GetTransform().Position(), glm::vec3(1, 1, 0)) << "a rectangle stands on its bottom edge";
  EXPECT_EQ(box->Size(), glm::vec2(2, 1));
  EXPECT_EQ(box->Offset(), glm::vec2(0, 0.5f));
  EXPECT_TRUE(box->IsTrigger());
  engine::GameObject* fill = zone->FindByPath("Fill");
  engine::GameObject* badge = zone->FindByPath("Badge");
  ASSERT_TRUE(fill && badge);
  EXPECT_EQ(fill->GetComponent<engine::SpriteRenderer>()->Size(), glm::vec2(2, 1))
      << "a tiled picture covers the rectangle";
  // The position is relative to the zone, so the picture is centred at (1, 1.5), just like the
  // box.
  EXPECT_EQ(fill->GetTransform().LocalPosition(), glm::vec3(0, 0.5f, 0));
  EXPECT_EQ(badge->GetTransform().LocalPosition(), glm::vec3(0, 0.25f, 0))
      << "a simple picture stays as the template has it";
  // The text names an object while Peer holds a component, so the reference resolves to the
  // TestFields of that object.
  EXPECT_EQ(zone->GetComponent<TestFields>()->Peer.Get(), fields) << "a string \"#Name\" refers by name";
}

TEST_F(TiledMapTest, TheMapsOriginPropertiesMoveTheWholeMap) {
  ASSERT_TRUE(Scenes().LoadSceneNow(Scenes().SceneIndex("origin")));
  engine::Scene* scene = Scenes().FindLoaded("origin");
  ASSERT_NE(scene, nullptr);
  // The helper Root looks in the scene "map", so the roots are taken by position here: the tile
  // layer first, then the object layer.
  engine::GameObject& ground = scene->Root(0);
  engine::GameObject* spawn = scene->Root(1).FindByPath("Spawn");
  ASSERT_NE(spawn, nullptr);
  // Both layers move by the same amount. Taking the shift of (-1, -0.5) back out gives (2, 2), the
  // place of the spawn point in the other map.
  EXPECT_EQ(spawn->GetTransform().Position(), glm::vec3(1, 1.5f, 0));
  EXPECT_EQ(ground.GetTransform().Position(), glm::vec3(-1, -0.5f, 0));
}

// expectedLine is matched as a part of the message, so an entry may stop early, as out_of_range
// does after "got".
struct BrokenMap {
  const char* map;
  const char* expectedLine;
};

TEST_F(TiledMapTest, EachBrokenMapIsRefusedWithOneLineNamingFileLocationAndFault) {
  // In tile_outside the layer holds the map-wide number 5, and the message also gives the number
  // within the tileset: 5 - 1 = 4, as that tileset starts at 1. In beyond_double_text the
  // property's value is itself parsed as JSON, so the line and column count within that text and
  // not within the map file.
  const BrokenMap cases[] = {
      {"unknown_template",
       "maps/broken/unknown_template.tmj: /layers/0/objects/0/template: unknown template \"nothing\": there is no "
       "templates/nothing.json"},
      {"long_template_name",
       "maps/broken/long_template_name.tmj: /layers/0/objects/0/template: unknown template \"nnnnnnnn"},
      {"no_such_field",
       "maps/broken/no_such_field.tmj: /layers/0/objects/0/properties/0/name: the property \"Sped\" is no field of the "
       "object's components (TestFields)"},
      {"wrong_value",
       "maps/broken/wrong_value.tmj: /layers/0/objects/0/properties/0/Speed: expected a number, got the string "
       "\"fast\""},
      {"bad_reference",
       "maps/broken/bad_reference.tmj: /layers/0/objects/0/properties/0/Target: reference \"#7\" does not resolve: no "
       "object has the id \"7\""},
      {"tile_outside",
       "maps/broken/tile_outside.tmj: /layers/0/data/1: tile 5 is outside its tileset maps/tiles.tsj (it has no tile "
       "4)"},
      {"sheet_tileset",
       "maps/broken/sheet_tileset.tmj: /tilesets/0/source: in the tileset it refers to: maps/broken/sheet.tsj: /image: "
       "expected a collection of images"},
      {"outside",
       "maps/broken/outside.tmj: /tilesets/0/source: expected a path inside the content folder, got "
       "\"../../../tiles.tsj\""},
      {"infinite", "maps/broken/infinite.tmj: /infinite: expected a map of fixed size"},
      {"map_property", "maps/broken/map_property.tmj: /properties/0/name: unknown map property \"originZ\""},
      {"ellipse", "maps/broken/ellipse.tmj: /layers/0/objects/0/ellipse: expected a point or a rectangle"},
      {"out_of_range",
       "maps/broken/out_of_range.tmj: /layers/0/objects/0/x: expected a number from -1000000 to 1000000, got"},
      {"negative_size",
       "maps/broken/negative_size.tmj: /layers/0/objects/0/height: expected a size of 0 or more, got the number -5"},
      {"origin_out_of_range",
       "maps/broken/origin_out_of_range.tmj: /properties/0/value: expected a number of tiles from -1000000 to 1000000, "
       "got"},
      {"beyond_double_text",
       "maps/broken/beyond_double_text.tmj: /layers/0/objects/0/properties/0/value: the text after \"[\": not valid "
       "JSON: line 1, column 3: expected a number within the range of a double, got 1e999"},
  };
  // The scene that each refused map has to leave loaded.
  ASSERT_TRUE(Scenes().LoadSceneNow(1));
  for (const BrokenMap& c : cases) {
    engine::LogCapture log;
    // The full path is needed because a bare name would not be unique: there is a bad_reference
    // among the broken scenes too.
    Scenes().LoadScene(std::string("maps/broken/") + c.map + ".tmj");
    Step();
    ASSERT_EQ(log.Entries().size(), 1u) << c.map;
    EXPECT_THAT(log.Entries()[0].message, HasSubstr(c.expectedLine)) << c.map;
    ASSERT_EQ(Scenes().LoadedScenes().size(), 1u) << c.map;
    EXPECT_EQ(Scenes().LoadedScenes()[0]->Name(), "second") << "the refused load kept what was loaded";
  }
}

}  // namespace
