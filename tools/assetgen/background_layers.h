#pragma once

#include "canvas.h"

namespace assetgen {

// The three parallax layers behind every level, each 1024 x 512 and wrapping
// round horizontally: the night sky, the far hills with the city, the near
// hills with pines and masts.
constexpr int background_layer_width = 1024;
constexpr int background_layer_height = 512;

void draw_sky(Canvas& c);
void draw_far(Canvas& c);
void draw_near(Canvas& c);

}  // namespace assetgen
