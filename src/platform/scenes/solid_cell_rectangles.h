#pragma once

#include <vector>

namespace engine {

// Rectangles of solid cells: runs along each row, a run extended downwards
// while the next row has the very same run.
struct CellRect {
  int column0, column1, row0, row1;  // half open; rows counted from the top
};

// `solid` holds the cells row by row from the top, `width` to a row.
std::vector<CellRect> SolidRectangles(const std::vector<bool>& solid, int width, int height);

}  // namespace engine
