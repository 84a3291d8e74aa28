#pragma once

#include <vector>

#include "core/audio_clip_preset.h"
#include "platform/resources/asset.h"
#include "platform/resources/fields_fwd.h"

namespace engine {
class AudioClip;
}

namespace game::GameBalance {

// The sounds that belong to no single object: buttons, weapon switching,
// sparks, explosions, and the menu music.
class SoundSettings : public engine::Asset {
 public:
  const AudioClipPreset& ButtonOnHighlightSound() const { return buttonOnHighlightSound; }
  const AudioClipPreset& ButtonOnClickSound() const { return buttonOnClickSound; }
  const AudioClipPreset& NextWeaponSound() const { return nextWeaponSound; }
  const std::vector<AudioClipPreset>& SparkSounds() const { return sparkSounds; }
  const std::vector<AudioClipPreset>& RaySparkSounds() const { return raySparkSounds; }
  const AudioClipPreset& ExplosionSound() const { return explosionSounds; }
  // The menu's play list; the sound controller holds it by address, which the
  // asset keeps for the whole run.
  const std::vector<const engine::AudioClip*>& Music() const { return music; }

  static void DescribeFields(engine::Fields<SoundSettings>& f);

 private:
  AudioClipPreset buttonOnHighlightSound;
  AudioClipPreset buttonOnClickSound;
  AudioClipPreset nextWeaponSound;
  std::vector<AudioClipPreset> sparkSounds;
  std::vector<AudioClipPreset> raySparkSounds;
  AudioClipPreset explosionSounds;  // one preset, whatever the name says
  std::vector<const engine::AudioClip*> music;
};

}  // namespace game::GameBalance
