#include "platform/render/cull_grid.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Wider than this, a renderer is cheaper to test every frame than to file in
// every column it crosses (a parallax layer, the level's ground in one piece).
constexpr int kMostColumns = 16;
// Room in each column for the renderers that walk, fly and fall into it in
// play beyond those filed at load: a column never shrinks.
constexpr std::size_t kColumnRoom = 64;
// Columns kept on either side of one that is filed in: 256 units, more
// than a level is long.
constexpr int kColumnMargin = 64;
// Room beyond the records in use, for the effects and shots that play brings
// in after a level is loaded; it grows while loading, when there is less room.
constexpr std::size_t kRecordRoom = 256;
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

CullGrid::Index CullGrid::Add() {
  Index index;
  if (!freeRecords_.empty()) {
    index = freeRecords_.back();
    freeRecords_.pop_back();
  } else {
    if (records_.size() + kRecordRoom > records_.capacity()) {
      records_.reserve(2 * (records_.size() + kRecordRoom));
      // Freeing never needs more room than there are records.
      freeRecords_.reserve(records_.capacity());
    }
    index = static_cast<Index>(records_.size());
    records_.emplace_back();
  }
  // A fresh listing number, so that no drawing-order entry left from the
  // record's last renderer can pass for this one.
  const std::uint32_t listing = records_[index].listing + 1;
  records_[index] = CullRecord{};
  records_[index].listing = listing;
  return index;
}

void CullGrid::Remove(Index index) {
  Withdraw(index);
  records_[index].renderer = nullptr;
  records_[index].volume = nullptr;
  freeRecords_.push_back(index);
}

void CullGrid::Withdraw(Index index) {
  CullRecord& record = records_[index];
  if (record.filed) Unfile(index, {record.firstColumn, record.lastColumn});
  record.filed = false;
}

std::vector<CullGrid::Index>& CullGrid::Column(int column) {
  // The range grows only for a column outside it, then by a margin beyond
  // that column, with room in the columns about it: what moves along a level
  // does not allocate here.
  const int low = column - kColumnMargin;
  const auto margin = static_cast<std::size_t>(kColumnMargin);
  if (columns_.empty()) origin_ = low;
  bool grew = columns_.empty();
  if (column < origin_) {
    columns_.insert(columns_.begin(), static_cast<std::size_t>(origin_ - low), {});
    origin_ = low;
    grew = true;
  }
  const auto index = static_cast<std::size_t>(column - origin_);
  if (index >= columns_.size()) {
    columns_.resize(index + margin + 1);
    grew = true;
  }
  if (grew)
    for (std::size_t i = index - margin; i <= index + margin; ++i) columns_[i].reserve(kColumnRoom);
  return columns_[index];
}

void CullGrid::File(Index index, Span span) {
  if (span.first > span.last) {
    wide_.push_back(index);
    return;
  }
  for (int column = span.first; column <= span.last; ++column) {
    std::vector<Index>& list = Column(column);
    if (list.size() == list.capacity()) list.reserve(std::max(kColumnRoom, 2 * list.size()));
    list.push_back(index);
  }
}

void CullGrid::Unfile(Index index, Span span) {
  const auto take = [index](std::vector<Index>& list) {
    const auto it = std::find(list.begin(), list.end(), index);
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

void CullGrid::Place(Index index, const Bounds2D& bounds) {
  CullRecord& record = records_[index];
  const Span span = FilingColumns(bounds);
  record.bounds = bounds;
  if (record.filed && span == Span{record.firstColumn, record.lastColumn}) return;
  if (record.filed) Unfile(index, {record.firstColumn, record.lastColumn});
  File(index, span);
  record.filed = true;
  record.firstColumn = span.first;
  record.lastColumn = span.last;
}

}  // namespace engine
