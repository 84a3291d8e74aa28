/*
 * Tells the resource system the preset's fields and the names of its priorities, so that data can
 * give a priority as a word.
 */
#include "core/audio_clip_preset.h"

#include "platform/audio/audio_clip.h"
#include "platform/resources/fields.h"

namespace game {

void AudioClipPreset::DescribeFields(engine::Fields<AudioClipPreset>& f) {
  f.Add("Clip", &AudioClipPreset::Clip)
      .Add("Priority", &AudioClipPreset::Priority)
      .Add("Volume", &AudioClipPreset::Volume);
}

namespace {
// Data must use these exact strings, "Hight" included.
[[maybe_unused]] const bool registered = engine::RegisterEnum<ClipPriority>(
    {{"Low", ClipPriority::Low}, {"Medium", ClipPriority::Medium}, {"Hight", ClipPriority::Hight}});
}

}  // namespace game
