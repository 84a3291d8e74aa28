#pragma once

#include <array>

#include "canvas.h"

namespace assetgen {

// The sizes desktops ask for, from the panel's 16 pixels to a store's 512.
inline constexpr std::array<int, 8> icon_sizes{16, 24, 32, 48, 64, 128, 256, 512};

// The game's icon on a square canvas of any size: the first hero's head on a
// dusk badge with spent brass falling past it.
void draw_icon(Canvas& canvas);

}  // namespace assetgen
