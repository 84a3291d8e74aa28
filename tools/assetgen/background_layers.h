#pragma once

#include <string>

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

// The backdrops of the levels drawn as maps, by name ("forest", "snow",
// "works"): layer 0 is the sky, taller than the others, 1 the far and 2 the
// near layer, each as wide as the night set's.
constexpr int backdrop_sky_height = 768;
void draw_backdrop_layer(Canvas& c, const std::string& backdrop, int layer);

}  // namespace assetgen
