#include "platform/render/cull_grid.h"

#include <algorithm>
#include <cmath>

#include "platform/render/renderer.h"

namespace engine {

namespace {
// Wider than this, a renderer is cheaper to test every frame than to file in
// every column it crosses (a parallax layer, the level's ground in one piece).
constexpr int kMostColumns = 16;
// Room in each column for the renderers that walk, fly and fall into it in
// play beyond those filed at load: a column never shrinks.
constexpr std::size_t kColumnRoom = 64;
}  // namespace

namespace {
// Columns far out are one column at the end of the range, so that no number
// overflows an int; a position that is not a number is far out too.
constexpr float kFarthestColumn = 1e6f;
float ColumnOf(float x) {
  const float column = std::floor(x / CullGrid::kColumnWidth);
  return column >= -kFarthestColumn ? std::min(column, kFarthestColumn) : -kFarthestColumn;
}
}  // namespace

CullGrid::Span CullGrid::FilingColumns(const Bounds2D& bounds) {
  const float first = ColumnOf(bounds.min.x);
  const float last = ColumnOf(bounds.max.x);
  // Wide, far out or not a number: in the list tested every frame, which is
  // exact whatever the bounds are.
  if (!(last - first < static_cast<float>(kMostColumns)) || std::fabs(first) >= kFarthestColumn ||
      std::fabs(last) >= kFarthestColumn)
    return {};
  return {static_cast<int>(first), static_cast<int>(last)};
}

CullGrid::Span CullGrid::FiledColumnsUnder(const Bounds2D& view) const {
  const int filedLast = origin_ + static_cast<int>(columns_.size()) - 1;
  return {std::max(static_cast<int>(ColumnOf(view.min.x)), origin_),
          std::min(static_cast<int>(ColumnOf(view.max.x)), filedLast)};
}

std::uint32_t& CullGrid::Stamp(Renderer& renderer) { return renderer.cull_.visitStamp; }

std::vector<Renderer*>& CullGrid::Column(int column) {
  if (columns_.empty()) origin_ = column;
  if (column < origin_) {
    columns_.insert(columns_.begin(), static_cast<std::size_t>(origin_ - column), {});
    origin_ = column;
  }
  const auto index = static_cast<std::size_t>(column - origin_);
  if (index >= columns_.size()) columns_.resize(index + 1);
  return columns_[index];
}

void CullGrid::File(Renderer& renderer, Span span) {
  if (span.first > span.last) {
    wide_.push_back(&renderer);
    return;
  }
  for (int column = span.first; column <= span.last; ++column) {
    std::vector<Renderer*>& list = Column(column);
    if (list.size() == list.capacity()) list.reserve(std::max(kColumnRoom, 2 * list.size()));
    list.push_back(&renderer);
  }
}

void CullGrid::Unfile(Renderer& renderer, Span span) {
  const auto take = [&renderer](std::vector<Renderer*>& list) {
    const auto it = std::find(list.begin(), list.end(), &renderer);
    if (it == list.end()) return;
    *it = list.back();
    list.pop_back();
  };
  if (span.first > span.last) {
    take(wide_);
    return;
  }
  for (int column = span.first; column <= span.last; ++column) take(Column(column));
}

void CullGrid::Place(Renderer& renderer, const Bounds2D& bounds) {
  Renderer::CullRecord& record = renderer.cull_;
  const Span span = FilingColumns(bounds);
  record.bounds = bounds;
  if (record.filed && span == Span{record.firstColumn, record.lastColumn}) return;
  if (record.filed) Unfile(renderer, {record.firstColumn, record.lastColumn});
  File(renderer, span);
  record.filed = true;
  record.firstColumn = span.first;
  record.lastColumn = span.last;
}

void CullGrid::Remove(Renderer& renderer) {
  Renderer::CullRecord& record = renderer.cull_;
  if (!record.filed) return;
  Unfile(renderer, {record.firstColumn, record.lastColumn});
  record.filed = false;
}

}  // namespace engine
