/*
 * Names the fields of the sound settings and registers the asset type. Buttons, weapon switching
 * and explosions take one preset each, both kinds of spark take a list of presets, and the music
 * is a list of plain clips.
 */
#include "core/sound_settings.h"

#include "platform/audio/audio_clip.h"
#include "platform/resources/type_registry.h"

namespace game::GameBalance {

void SoundSettings::DescribeFields(engine::Fields<SoundSettings>& f) {
  f.Add("buttonOnHighlightSound", &SoundSettings::buttonOnHighlightSound)
      .Add("buttonOnClickSound", &SoundSettings::buttonOnClickSound)
      .Add("nextWeaponSound", &SoundSettings::nextWeaponSound)
      .Add("sparkSounds", &SoundSettings::sparkSounds)
      .Add("raySparkSounds", &SoundSettings::raySparkSounds)
      .Add("explosionSounds", &SoundSettings::explosionSounds)
      .Add("music", &SoundSettings::music);
}

namespace {
[[maybe_unused]] const bool registered = engine::RegisterAsset<SoundSettings>("SoundSettings");
}

}  // namespace game::GameBalance
