#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/bounds2d.h"

namespace engine {

class Renderer;

// Renderers filed by their world bounds in columns along x: a side-view level
// is a long strip, and the camera sees a few columns of it. A renderer sits in
// every column its bounds cross; one wider than the view could ever use sits
// in a list visited every frame instead. Columns keep their capacity, so
// moving a renderer between columns does not allocate once the level is known.
class CullGrid {
 public:
  static constexpr float kColumnWidth = 4.0f;

  // Files the renderer by `bounds`, moving it when its columns changed.
  void Place(Renderer& renderer, const Bounds2D& bounds);
  void Remove(Renderer& renderer);

  // Calls `visit` once for every renderer filed in a column that `view`
  // crosses (and every wide one); the caller tests the bounds themselves.
  template <class F>
  void Visit(const Bounds2D& view, F&& visit) {
    ++visitStamp_;
    const auto once = [&](Renderer* renderer) {
      if (Stamp(*renderer) == visitStamp_) return;
      Stamp(*renderer) = visitStamp_;
      visit(*renderer);
    };
    for (Renderer* renderer : wide_) once(renderer);
    const Span span = FiledColumnsUnder(view);
    for (int column = span.first; column <= span.last; ++column)
      for (Renderer* renderer : columns_[static_cast<std::size_t>(column - origin_)]) once(renderer);
  }

 private:
  struct Span {
    int first = 0;
    int last = -1;  // first > last: nowhere
    bool operator==(const Span&) const = default;
  };
  // The columns a renderer with these bounds is filed in; nowhere (first >
  // last) for a wide one.
  static Span FilingColumns(const Bounds2D& bounds);
  // The columns that exist and that `view` crosses, however wide it is.
  Span FiledColumnsUnder(const Bounds2D& view) const;
  static std::uint32_t& Stamp(Renderer& renderer);
  std::vector<Renderer*>& Column(int column);
  void File(Renderer& renderer, Span span);
  void Unfile(Renderer& renderer, Span span);

  std::vector<std::vector<Renderer*>> columns_;
  int origin_ = 0;  // the column number of columns_[0]
  std::vector<Renderer*> wide_;
  std::uint32_t visitStamp_ = 0;
};

}  // namespace engine
