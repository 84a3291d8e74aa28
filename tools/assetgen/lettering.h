#pragma once

#include <string_view>

#include "canvas.h"

namespace assetgen {

// A line of stroke-font capitals centred on `centre_x`, outlined in ink with a
// drop shadow, as titles and buttons on cards are lettered.
void draw_centered_text(Canvas& c, std::string_view text, float centre_x, float top, float height, Colour fill);

}  // namespace assetgen
