#pragma once

#include <string_view>

#include "shape.h"

namespace assetgen {

// Block capitals, digits and a little punctuation drawn as strokes, enough for
// signs, the advert card and contact sheet labels. Lower case is shown as upper case.
class StrokeFont {
 public:
  // `height` is the cap height; the stroke width is a fraction of it.
  static Shape text(std::string_view text, Vec2 top_left, float height, float stroke_fraction = 0.16f);
  static float width(std::string_view text, float height);
};

}  // namespace assetgen
