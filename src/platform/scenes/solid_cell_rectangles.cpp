/*
 * Covers the solid cells with rectangles that do not overlap, in one pass from the top row down.
 * The open list holds rectangles that reach the previous row, and done those that can no longer
 * grow.
 */
#include "platform/scenes/solid_cell_rectangles.h"

#include <algorithm>
#include <cstddef>

namespace engine {

std::vector<CellRect> SolidRectangles(const std::vector<bool>& solid, int width, int height) {
  std::vector<CellRect> done;
  std::vector<CellRect> open;
  for (int row = 0; row < height; ++row) {
    std::vector<CellRect> runs;
    for (int column = 0; column < width;) {
      if (!solid[static_cast<std::size_t>(row * width + column)]) {
        ++column;
        continue;
      }
      const int start = column;
      while (column < width && solid[static_cast<std::size_t>(row * width + column)]) ++column;
      runs.push_back({start, column, row, row + 1});
    }
    std::vector<CellRect> next;
    // With rows 110, 110, 111 the first two give columns 0 to 2, rows 0 to 2; the third row's run
    // is wider, so it starts its own rectangle.
    for (CellRect& run : runs) {
      auto above = std::find_if(open.begin(), open.end(), [&](const CellRect& r) {
        return r.column0 == run.column0 && r.column1 == run.column1;
      });
      if (above != open.end()) {
        run.row0 = above->row0;
        open.erase(above);
      }
      next.push_back(run);
    }
    // Matched rectangles were taken out of open above, so those left did not continue in this row.
    done.insert(done.end(), open.begin(), open.end());
    open = std::move(next);
  }
  done.insert(done.end(), open.begin(), open.end());
  return done;
}

}  // namespace engine
