#pragma once

#include "core/advert_settings.h"
#include "core/input_type.h"
#include "core/layers_settings.h"
#include "core/math_settings.h"
#include "core/resource_settings.h"
#include "core/sound_settings.h"
#include "platform/resources/asset.h"
#include "platform/resources/fields_fwd.h"

namespace game::GameBalance {

// The level list belongs to the flow layer above this one.
class LevelSettings;

// The root of the settings designers tune, loaded by the name "GameSettings".
class GameSettings : public engine::Asset {
 public:
  const LevelSettings* Levels() const { return levels; }
  const SoundSettings* Sound() const { return sound; }
  const ResourceSettings* Resource() const { return resource; }
  const LayersSettings* Layers() const { return layers; }
  const MathSettings* Math() const { return math; }
  const AdvertSettings* Advert() const { return advert; }
  InputType DefaultInputType() const { return defaultInputType; }

  // Defined beside LevelSettings, the one place that knows the level list.
  static void DescribeFields(engine::Fields<GameSettings>& f);

 private:
  const LevelSettings* levels = nullptr;
  const SoundSettings* sound = nullptr;
  const ResourceSettings* resource = nullptr;
  const LayersSettings* layers = nullptr;
  const MathSettings* math = nullptr;
  const AdvertSettings* advert = nullptr;
  InputType defaultInputType = InputType::KeyboardAndMouse;
};

}  // namespace game::GameBalance
