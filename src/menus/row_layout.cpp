/*
 * Places the active children anew in every late update, so children that were added, hidden or
 * scrolled need no notice to the layout.
 */
#include "menus/row_layout.h"

#include "platform/objects/game_object.h"
#include "platform/resources/type_registry.h"
#include "platform/ui/controls.h"
#include "platform/ui/rect_transform.h"

namespace game {

void RowLayout::OnLateUpdate() {
  engine::GameObject& row = GetGameObject();
  int count = 0;
  for (std::size_t i = 0; i < row.ChildCount(); ++i) count += row.Child(i).ActiveSelf() ? 1 : 0;
  if (count == 0) return;
  const float last = static_cast<float>(count - 1);
  // Counted in children, not units: with five active children a scroll value of 0.25 gives 1, so
  // the second stands at the centre and the first one Step before it.
  const float centre = Scroll ? Scroll->Value() * last : last * 0.5f;
  int index = 0;
  for (std::size_t i = 0; i < row.ChildCount(); ++i) {
    engine::GameObject& child = row.Child(i);
    if (!child.ActiveSelf()) continue;
    if (auto* rect = child.GetComponent<engine::RectTransform>())
      rect->anchoredPosition = Step * (static_cast<float>(index) - centre);
    // A child without a rectangle still takes up a place.
    ++index;
  }
}

void RowLayout::DescribeFields(engine::Fields<RowLayout>& f) {
  f.Add("Step", &RowLayout::Step).Add("Scroll", &RowLayout::Scroll);
}

namespace {
[[maybe_unused]] const bool registered = engine::RegisterComponent<RowLayout>("RowLayout");
}

}  // namespace game
