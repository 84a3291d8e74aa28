#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/bounds2d.h"

namespace engine {

class CullVolume;
class Renderer;

// What culling knows of one signed-in renderer or cull volume, kept side by
// side with the others so that a frame's walk over what lies under the camera
// reads one array instead of reaching into every renderer.
struct CullRecord {
  static constexpr std::uint32_t kNoVolume = UINT32_MAX;

  Bounds2D bounds;
  // One of the two.
  Renderer* renderer = nullptr;
  CullVolume* volume = nullptr;
  // Drawing order: sorting layer in the high half, order in layer in the low,
  // then creation.
  std::uint64_t layerAndOrder = 0;
  std::uint64_t id = 0;
  int firstColumn = 0;
  int lastColumn = -1;  // first > last: in the list tested every frame
  // The last Cull() that found it visible; for a volume, wholly in view,
  // which makes each of its members visible in that Cull() too.
  std::uint32_t seenInCull = 0;
  // Goes up each time its place in the drawing order is to be found again.
  std::uint32_t listing = 0;
  // A renderer decided by a cull volume (the volume's record) is filed only
  // through the volume.
  std::uint32_t decidedBy = kNoVolume;
  bool followsPlacement = false;  // filed by its bounds, else tested every frame
  bool filed = false;             // placed in columns (or the wide list) by its bounds
  bool changed = false;           // its bounds wait to be refreshed
  bool listed = false;            // in the drawing order under the current listing
};

// Renderers filed by their world bounds in columns along x: a side-view level
// is a long strip, and the camera sees a few columns of it. A renderer sits in
// every column its bounds cross; one wider than the view could ever use sits
// in a list visited every frame instead. Records and columns keep their room,
// so signing renderers in and out and moving them between columns does not
// allocate once the level is known.
class CullGrid {
 public:
  static constexpr float kColumnWidth = 4.0f;
  using Index = std::uint32_t;

  // A fresh record, filed nowhere yet.
  Index Add();
  // Unfiles the record and frees it for the next one.
  void Remove(Index index);
  // Takes the record out of the columns; Place() files it again.
  void Withdraw(Index index);
  CullRecord& operator[](Index index) { return records_[index]; }
  // How many records there is room for without allocating.
  std::size_t Room() const { return records_.capacity(); }

  // Files the record by `bounds`, moving it when its columns changed.
  void Place(Index index, const Bounds2D& bounds);

  // Calls `visit(index, record)` once for every record filed in a column that
  // `view` crosses (and every wide one); the caller tests the bounds themselves.
  template <class F>
  void Visit(const Bounds2D& view, F&& visit) {
    for (Index index : wide_) visit(index, records_[index]);
    const Span span = FiledColumnsUnder(view);
    for (int column = span.first; column <= span.last; ++column)
      for (Index index : columns_[static_cast<std::size_t>(column - origin_)]) {
        CullRecord& record = records_[index];
        // A record crossing several columns is visited in the first of them
        // under the view.
        if (record.firstColumn == column || (column == span.first && record.firstColumn < column)) visit(index, record);
      }
  }

 private:
  struct Span {
    int first = 0;
    int last = -1;  // first > last: nowhere
    bool operator==(const Span&) const = default;
  };
  // The columns a record with these bounds is filed in; nowhere (first >
  // last) for a wide one.
  static Span FilingColumns(const Bounds2D& bounds);
  // The columns that exist and that `view` crosses, however wide it is.
  Span FiledColumnsUnder(const Bounds2D& view) const;
  std::vector<Index>& Column(int column);
  void File(Index index, Span span);
  void Unfile(Index index, Span span);

  std::vector<CullRecord> records_;
  std::vector<Index> freeRecords_;
  std::vector<std::vector<Index>> columns_;
  int origin_ = 0;  // the column number of columns_[0]
  std::vector<Index> wide_;
};

}  // namespace engine
