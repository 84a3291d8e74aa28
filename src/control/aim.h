#pragma once

#include "platform/objects/component.h"
#include "platform/objects/object.h"
#include "platform/resources/fields_fwd.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// The player's reticle at the aim point: a cross whose two bars widen with the
// selected weapon's scatter, so the player sees how far a shot may stray.
//   {"type": "Aim", "HorizontalAim": "#reticle/Horizontal", "VerticalAim": "#reticle/Vertical",
//    "MinScatter": 0.5, "ScatterMultiplier": 0.1}
class Aim : public engine::Behaviour {
 public:
  engine::Ref<engine::SpriteRenderer> HorizontalAim;
  engine::Ref<engine::SpriteRenderer> VerticalAim;
  // The bars' width at no scatter, and their growth per degree.
  float MinScatter = 0.5f;
  float ScatterMultiplier = 0.1f;

  // Scatter in degrees; only the bars' drawn width changes.
  void SetScatter(float Scatter);
  // Hidden while a menu is up: the mouse then points at buttons, not at enemies.
  void SetShown(bool shown);

  static void DescribeFields(engine::Fields<Aim>& f);
};

}  // namespace game
