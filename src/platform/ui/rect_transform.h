#pragma once

#include <glm/glm.hpp>

#include "platform/objects/component.h"
#include "platform/resources/fields_fwd.h"

namespace engine {

// An axis-aligned rectangle in canvas units (reference pixels, origin bottom left).
struct UiRect {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};
  glm::vec2 Size() const { return max - min; }
  glm::vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

// Where a UI element sits inside its parent's rectangle: anchors (fractions of the
// parent), a pivot (fraction of itself), the pivot's offset from the anchors and
// the size added to the anchors' span.
class RectTransform : public Component {
 public:
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 anchoredPosition{0.0f};
  glm::vec2 sizeDelta{100.0f, 100.0f};

  // This element's rectangle in its canvas.
  UiRect CanvasRect() const { return RectIn(ParentRect()); }
  // The rectangle of the parent element, or the whole canvas.
  UiRect ParentRect() const;
  // This element's rectangle inside a parent rectangle: for walks down a tree,
  // which then work out each rectangle once instead of once per ancestor.
  UiRect RectIn(const UiRect& parent) const;
  // The rectangle that `object`'s children lay themselves out in, given the
  // one `object` lies in: the whole canvas for a canvas, its own for an
  // element, none for anything else.
  static UiRect ChildrenRect(const GameObject& object, const UiRect& parent);

  static void DescribeFields(Fields<RectTransform>& f);
};

}  // namespace engine
