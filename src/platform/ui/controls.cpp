/*
 * Turns pointer, drag, directional and submit input into button presses and into slider and scroll
 * bar values. A pointer position becomes a fraction of the control's rectangle, which
 * SetFromPointer maps to a value. SetValue clamps it, returns early when nothing changed, and
 * otherwise stores it before invoking the listeners. Input is ignored while a control is not
 * interactable, whereas SetValue called from code makes no such check.
 */
#include "platform/ui/controls.h"

#include <algorithm>
#include <cmath>

#include "platform/resources/type_registry.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"

namespace engine {

void Button::OnPointerClick(const PointerEvent&) { Press(); }
void Button::OnSubmit() { Press(); }

void Button::Press() {
  if (IsInteractable()) onClick.Invoke();
}

namespace {
// Where along the control's rectangle a pointer is, 0..1.
float FractionAlong(const Selectable& control, const PointerEvent& event, bool vertical) {
  const RectTransform* rect = control.Rect();
  if (!rect) return 0.0f;
  const UiRect r = rect->CanvasRect();
  const int axis = vertical ? 1 : 0;
  const float length = r.Size()[axis];
  // A rectangle without extent would make the division below meaningless.
  if (length <= 0.0f) return 0.0f;
  return std::clamp((event.canvasPosition[axis] - r.min[axis]) / length, 0.0f, 1.0f);
}
}  // namespace

float Slider::Clamp(float value) const {
  // std::clamp needs low <= high, so a reversed range such as 10 to 0 is sorted first.
  const float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
  value = std::clamp(value, low, high);
  return wholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value) {
  value = Clamp(value);
  // Compared after clamping, so dragging on past an end does not tell the listeners again.
  if (value == value_) return;
  value_ = value;
  UpdateVisuals();
  onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
  value_ = Clamp(value);
  UpdateVisuals();
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  // DescribeFields exposes value_ directly, bypassing SetValue, so the anchors are brought in line
  // here.
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const float t = NormalizedValue();
  if (RectTransform* fill = fillRect.Get()) {
    // Value 5 in 0 to 20 gives t = 0.25: the fill spans 0 to 0.25 and both of the handle's x
    // anchors sit at 0.25.
    fill->anchorMin = {0.0f, 0.0f};
    fill->anchorMax = {t, 1.0f};
  }
  if (RectTransform* handle = handleRect.Get()) {
    handle->anchorMin = {t, 0.0f};
    handle->anchorMax = {t, 1.0f};
  }
}

float Slider::NormalizedValue() const {
  // Equal bounds would divide by zero. A reversed range still works: 7.5 in 10 to 0 is -2.5 / -10
  // = 0.25.
  return maxValue == minValue ? 0.0f : (value_ - minValue) / (maxValue - minValue);
}

void Slider::SetFromPointer(const PointerEvent& event) {
  if (IsInteractable()) SetValue(minValue + (maxValue - minValue) * FractionAlong(*this, event, false));
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  SetFromPointer(event);
}

void Slider::OnDrag(const PointerEvent& event) { SetFromPointer(event); }

bool Slider::OnMove(glm::vec2 direction) {
  if (direction.x == 0.0f || !IsInteractable()) return false;
  // A tenth of a small range would round back to the old value (0.3 to 0 in a range of 0 to 3), so
  // whole numbers step by 1.
  const float step = wholeNumbers ? 1.0f : (maxValue - minValue) * 0.1f;
  SetValue(value_ + (direction.x > 0.0f ? step : -step));
  // Also true at the end of the range, where SetValue changes nothing.
  return true;
}

void Slider::DescribeFields(Fields<Slider>& f) {
  f.Add("minValue", &Slider::minValue)
      .Add("maxValue", &Slider::maxValue)
      .Add("wholeNumbers", &Slider::wholeNumbers)
      .Add("fillRect", &Slider::fillRect)
      .Add("handleRect", &Slider::handleRect)
      .Add("value", &Slider::value_);
}

void ScrollBar::SetValue(float value) {
  value = std::clamp(value, 0.0f, 1.0f);
  if (value == value_) return;
  value_ = value;
  onValueChanged.Invoke(value_);
}

void ScrollBar::SetFromPointer(const PointerEvent& event) {
  if (IsInteractable()) SetValue(FractionAlong(*this, event, vertical));
}

void ScrollBar::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  SetFromPointer(event);
}

void ScrollBar::OnDrag(const PointerEvent& event) { SetFromPointer(event); }

bool ScrollBar::OnMove(glm::vec2 direction) {
  const float along = vertical ? direction.y : direction.x;
  if (along == 0.0f || !IsInteractable()) return false;
  SetValue(value_ + (along > 0.0f ? 0.1f : -0.1f));
  return true;
}

void ScrollBar::DescribeFields(Fields<ScrollBar>& f) {
  f.Add("size", &ScrollBar::size).Add("vertical", &ScrollBar::vertical).Add("value", &ScrollBar::value_);
}

namespace {
// Runs during static initialization; the && chain stops at the first registration that yields
// false.
[[maybe_unused]] const bool registered = RegisterComponent<Button, Selectable>("Button") &&
                                         RegisterComponent<Slider, Selectable>("Slider") &&
                                         RegisterComponent<ScrollBar, Selectable>("ScrollBar");
}

}  // namespace engine
