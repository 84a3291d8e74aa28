// The game's own sound content: every preset finds its generated clip, and the
// controller template plays the menu music.
#include <filesystem>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "audio/sound_controller.h"
#include "core/b.h"
#include "platform/audio/audio_clip.h"
#include "platform/log.h"
#include "platform/objects/instantiate.h"
#include "platform/runtime.h"
#include "support/runtime_fixture.h"

namespace {

TEST(SoundContentTest, EveryPresetHasAGeneratedClipAndTheTemplatePlaysTheMenuMusic) {
  // Created before the runtime, so errors logged while the content loads are still there for the
  // last check.
  engine::LogCapture log;
  engine::RuntimeOptions options = test::ShippedContentOptions();
  engine::Runtime runtime(std::move(options));

  const game::GameBalance::SoundSettings* sound = game::B::Sound();
  ASSERT_NE(sound, nullptr);
  // The vector holds addresses, so the settings must outlive it. The loops below bind by reference
  // for the same reason: the address of a loop copy would dangle.
  std::vector<const game::AudioClipPreset*> presets = {&sound->ButtonOnHighlightSound(), &sound->ButtonOnClickSound(),
                                                       &sound->NextWeaponSound(), &sound->ExplosionSound()};
  for (const auto& preset : sound->SparkSounds()) presets.push_back(&preset);
  for (const auto& preset : sound->RaySparkSounds()) presets.push_back(&preset);
  // Four single presets and five from the two spark lists. The count keeps an empty list from
  // passing the loop below unnoticed.
  EXPECT_EQ(presets.size(), 9u);
  for (const game::AudioClipPreset* preset : presets) {
    ASSERT_NE(preset->Clip, nullptr);
    EXPECT_FALSE(preset->Clip->IsSilent()) << preset->Clip->Name();
  }
  // An empty list would pass the length check below without testing a single clip.
  ASSERT_FALSE(sound->Music().empty());
  for (const engine::AudioClip* clip : sound->Music()) EXPECT_GT(clip->Length(), 10.0) << clip->Name();

  const engine::Template* controllerTemplate = runtime.GetResources().LoadTemplate("templates/sound_controller.json");
  ASSERT_NE(controllerTemplate, nullptr);
  // Creating the object from the template is enough for the controller to register itself as the
  // instance and start the music; no frame is stepped.
  engine::Instantiate(*controllerTemplate);
  game::SoundController* controller = game::SoundController::Instance();
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller->SoundsSource.size(), 8u);
  ASSERT_TRUE(controller->MusicSource);
  EXPECT_TRUE(controller->MusicSource->IsPlaying());
  EXPECT_EQ(controller->MusicSource->Clip()->Name(), "menu_theme");
  // The capture covers start-up, template load and creation together.
  EXPECT_TRUE(log.Messages(engine::LogLevel::Error).empty()) << log.Messages(engine::LogLevel::Error).front();
}

}  // namespace
