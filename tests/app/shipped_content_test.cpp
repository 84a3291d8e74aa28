// Every scene, template and settings asset that ships loads without an error line.
#include <filesystem>

#include <gtest/gtest.h>

#include "core/b.h"
#include "flow/level_settings.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/scenes/template.h"
#include "support/runtime_fixture.h"

namespace {

namespace fs = std::filesystem;

// Each test gets its own runtime over the shipped content, so scenes loaded by one test are gone
// in the next.
class ShippedContentTest : public ::testing::Test {
 protected:
  ShippedContentTest() {
    engine::RuntimeOptions options = test::ShippedContentOptions();
    runtime_ = std::make_unique<engine::Runtime>(std::move(options));
  }
  std::unique_ptr<engine::Runtime> runtime_;
};

// A level scene runs on top of the main world, as the game loads it.
TEST_F(ShippedContentTest, EverySceneOfTheSceneListLoadsAndRunsAFrame) {
  const auto& scenes = runtime_->GetProject().ScenePaths();
  const game::GameBalance::LevelSettings* levels = game::B::Levels();
  ASSERT_NE(levels, nullptr);
  const int mainWorld = runtime_->GetProject().SceneIndex(levels->MainWorldScene());
  for (std::size_t i = 0; i < scenes.size(); ++i) {
    // A new capture for each scene ties an error to the scene that caused it. It exists before the
    // main world loads, so errors from that load count as well.
    engine::LogCapture log;
    // The file name without folder and extension is the key: "scenes/x.json" is looked up as "x".
    // A null result means the scene stands alone.
    const bool isLevel = levels->LevelBySceneName(fs::path(scenes[i]).stem().string()) != nullptr;
    if (isLevel) {
      ASSERT_TRUE(runtime_->GetScenes().LoadSceneNow(mainWorld));
    }
    const auto mode = isLevel ? engine::LoadSceneMode::Additive : engine::LoadSceneMode::Single;
    ASSERT_TRUE(runtime_->GetScenes().LoadSceneNow(static_cast<int>(i), mode)) << scenes[i];
    // Running a frame brings out errors that the load alone does not show.
    runtime_->RunFrame();
    // The streamed text is evaluated after a failed check and not otherwise, so front() is not
    // called on an empty list.
    EXPECT_TRUE(log.Messages(engine::LogLevel::Error).empty())
        << scenes[i] << ": " << log.Messages(engine::LogLevel::Error).front();
  }
}

TEST_F(ShippedContentTest, EveryTemplateAndSettingsAssetLoads) {
  engine::LogCapture log;
  ASSERT_NE(game::B::GameSettings(), nullptr);
  const fs::path root = fs::path(GAME_SOURCE_DIR) / "assets";
  for (const char* folder : {"templates", "resources"}) {
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      if (entry.path().extension() != ".json") continue;
      // The loaders take paths relative to assets with forward slashes, such as
      // "templates/props/crate.json".
      const std::string path = fs::relative(entry.path(), root).generic_string();
      if (std::string(folder) == "templates")
        EXPECT_NE(runtime_->GetResources().LoadTemplate(path), nullptr) << path;
      else
        EXPECT_NE(runtime_->GetResources().LoadPath<engine::Asset>(path), nullptr) << path;
    }
  }
  // Each error line becomes a failure of its own, so one run lists them all.
  for (const auto& line : log.Messages(engine::LogLevel::Error)) ADD_FAILURE() << line;
}

}  // namespace
