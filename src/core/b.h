#pragma once

#include "core/game_settings.h"

namespace game {

// Static access to the settings assets. The root is loaded on first use and
// kept; while it cannot be loaded every access tries again (and reports why).
class B {
 public:
  static const GameBalance::GameSettings* GameSettings();
  static const GameBalance::LevelSettings* Levels();
  static const GameBalance::SoundSettings* Sound();
  static const GameBalance::ResourceSettings* Resource();
  static const LayersSettings* Layers();
  // One of the layers settings' masks, `B::Mask(&LayersSettings::GroundMask)`;
  // empty without layers settings.
  static engine::LayerMask Mask(engine::LayerMask (LayersSettings::*mask)() const);
  static const GameBalance::MathSettings* Math();
  static const GameBalance::AdvertSettings* Advert();
};

}  // namespace game
