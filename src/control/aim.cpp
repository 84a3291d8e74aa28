/*
 * Draws weapon scatter as the width of the reticle's two bars, and shows or hides both together.
 */
#include "control/aim.h"

#include "core/extensions.h"
#include "platform/render/sprite_renderer.h"
#include "platform/resources/type_registry.h"

namespace game {

void Aim::SetScatter(float Scatter) {
  // Linear in the scatter: with the defaults, 5 degrees give 0.1 * 5 + 0.5 = 1.
  const float width = ScatterMultiplier * Scatter + MinScatter;
  if (HorizontalAim) Extensions::SetSizeX(*HorizontalAim, width);
  if (VerticalAim) Extensions::SetSizeX(*VerticalAim, width);
}

void Aim::SetShown(bool shown) {
  // Either bar may be unset; it is skipped and the other still follows.
  for (engine::SpriteRenderer* bar : {HorizontalAim.Get(), VerticalAim.Get()})
    if (bar) bar->SetEnabled(shown);
}

void Aim::DescribeFields(engine::Fields<Aim>& f) {
  f.Add("HorizontalAim", &Aim::HorizontalAim)
      .Add("VerticalAim", &Aim::VerticalAim)
      .Add("MinScatter", &Aim::MinScatter)
      .Add("ScatterMultiplier", &Aim::ScatterMultiplier);
}

namespace {
[[maybe_unused]] const bool registered = engine::RegisterComponent<Aim>("Aim");
}

}  // namespace game
