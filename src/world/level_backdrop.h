#pragma once

#include <vector>

#include "platform/objects/component.h"
#include "platform/resources/fields_fwd.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace game {

// A level's own look for the parallax background that every level shares:
// the pictures, back to front, that the camera's background layers show
// while this level is loaded. A layer without a picture here keeps its own.
//   {"type": "LevelBackdrop", "Pictures": ["sprites/bg_snow_sky.png", ...]}
class LevelBackdrop : public engine::Behaviour {
 public:
  std::vector<const engine::Sprite*> Pictures;

  static void DescribeFields(engine::Fields<LevelBackdrop>& f);

 protected:
  void OnStart() override;
};

}  // namespace game
