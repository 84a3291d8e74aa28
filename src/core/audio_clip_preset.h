#pragma once

#include <cstdint>

#include "platform/resources/fields_fwd.h"

namespace engine {
class AudioClip;
}

namespace game {

// How a sound competes for a source of the effects pool; higher numbers win.
enum class ClipPriority : std::int32_t { Low = 0, Medium = 1, Hight = 2 };

// A sound as designers set it up in settings assets and components. Volume is
// multiplied with the player's sound volume.
//   {"Clip": "sounds/button_click.wav", "Priority": "Medium", "Volume": 0.8}
struct AudioClipPreset {
  const engine::AudioClip* Clip = nullptr;
  ClipPriority Priority = ClipPriority::Low;
  float Volume = 1.0f;

  static void DescribeFields(engine::Fields<AudioClipPreset>& f);
};

}  // namespace game
