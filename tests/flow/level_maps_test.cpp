// The levels drawn as maps: wherever the camera may go, the drawn level fills
// the view below the sky and between the walls.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "characters/character_test_support.h"
#include "flow/spawn_controller.h"
#include "platform/objects/instantiate.h"
#include "platform/objects/transform.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/resources/resources.h"
#include "platform/scenes/scene.h"
#include "platform/scenes/scene_manager.h"
#include "world/back_ground_controller.h"
#include "world/camera_controller.h"

namespace {

class LevelMapsTest : public test::GameContentTest {};

TEST_F(LevelMapsTest, TheCameraNeverShowsPastTheDrawnGround) {
  for (const char* level : {"level3", "level4", "level5"}) {
    SCOPED_TRACE(level);
    engine::SceneManager& scenes = runtime_->GetScenes();
    ASSERT_TRUE(scenes.LoadSceneNow(scenes.SceneIndex(level)));
    engine::Scene* scene = scenes.FindLoaded(level);
    ASSERT_NE(scene, nullptr);
    const game::SpawnController* spawner = nullptr;
    // The box starts inside out, so the first corner added sets both its ends. If no ground were
    // found it would stay that way and fail the comparisons below.
    engine::Bounds2D ground{glm::vec2(1e9f), glm::vec2(-1e9f)};
    for (std::size_t i = 0; i < scene->RootCount(); ++i) {
      engine::GameObject& root = scene->Root(i);
      // Looked up before the name check skips the root, since the spawner may sit under any root,
      // even an inactive one.
      if (!spawner) spawner = root.GetComponentInChildren<game::SpawnController>(true);
      if (root.Name() != "Ground") continue;
      // Only direct children of Ground are measured, and those without a sprite renderer are
      // passed over.
      for (std::size_t c = 0; c < root.ChildCount(); ++c)
        if (const auto* tiles = root.Child(c).GetComponent<engine::SpriteRenderer>()) {
          ground.Encapsulate(tiles->WorldBounds().min);
          ground.Encapsulate(tiles->WorldBounds().max);
        }
    }
    ASSERT_NE(spawner, nullptr);
    ASSERT_TRUE(spawner->CameraBorderPointA && spawner->CameraBorderPointB);
    // The two points are opposite corners in no fixed order, hence the min and max taken below.
    const glm::vec2 a(spawner->CameraBorderPointA->Position());
    const glm::vec2 b(spawner->CameraBorderPointB->Position());
    // The camera of every level: half the view height 5, the logical screen's shape.
    const float halfHeight = 5.0f;
    // On a 1280 by 720 screen this is 5 * 1280 / 720, about 8.89.
    const float halfWidth = halfHeight * static_cast<float>(engine::kLogicalScreenSize.x) /
                            static_cast<float>(engine::kLogicalScreenSize.y);
    // The points limit the camera's centre, and the view reaches half its size further. With the
    // leftmost point at x = 10 and a half width of 8.89, the ground has to begin at 1.11 or less.
    EXPECT_LE(ground.min.x, std::min(a.x, b.x) - halfWidth);
    EXPECT_GE(ground.max.x, std::max(a.x, b.x) + halfWidth);
    EXPECT_LE(ground.min.y, std::min(a.y, b.y) - halfHeight);
    EXPECT_GE(ground.max.y, std::max(a.y, b.y) + halfHeight) << "the walls reach above the view";
  }
}

TEST_F(LevelMapsTest, ALevelShowsItsOwnBackdropBehindTheSharedCamera) {
  // As the game starts a level: under the loading overlay, the shared world first.
  engine::Instantiate(*runtime_->GetResources().LoadTemplate("templates/loading_screen.json"));
  engine::SceneManager& scenes = runtime_->GetScenes();
  ASSERT_TRUE(scenes.LoadSceneNow(scenes.SceneIndex("MainWorld")));
  // Additive, because the camera and its backdrop live in MainWorld and have to stay loaded beside
  // the level.
  ASSERT_TRUE(scenes.LoadSceneNow(scenes.SceneIndex("level4"), engine::LoadSceneMode::Additive));
  Step(2);
  ASSERT_NE(game::CameraController::Instance(), nullptr);
  // The backdrop controller hangs below the shared camera, so level 4's snow pictures can only
  // show if the level has replaced the layers' sprites.
  auto* background =
      game::CameraController::Instance()->GetGameObject().GetComponentInChildren<game::BackGroundController>();
  ASSERT_NE(background, nullptr);
  std::vector<std::string> pictures;
  for (const auto& layer : background->Backgrounds) {
    ASSERT_TRUE(layer.FirstSprite && layer.SecondSprite);
    EXPECT_EQ(layer.FirstSprite->GetSprite(), layer.SecondSprite->GetSprite()) << "the copy beside it too";
    // A layer without a sprite is recorded as an empty path, so it shows up as a difference in the
    // list below instead of a null access.
    pictures.push_back(layer.FirstSprite->GetSprite() ? layer.FirstSprite->GetSprite()->Path() : "");
  }
  EXPECT_EQ(pictures, (std::vector<std::string>{"sprites/bg_snow_sky.png", "sprites/bg_snow_far.png",
                                                "sprites/bg_snow_near.png"}));
}

}  // namespace
