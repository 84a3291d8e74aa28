/*
 * Turns anchors, pivots and offsets into rectangles in canvas units, and works out how many screen
 * pixels a canvas unit takes. CanvasRect climbs through ParentRect up to a canvas, while walks
 * down a tree hand each ChildrenRect result to the next RectIn. Both ways end in the same
 * arithmetic, so drawing and pointer hits agree. No rectangle is kept here, so a changed field
 * counts at the next call.
 */
#include "platform/ui/rect_transform.h"

#include <cmath>

#include "platform/objects/game_object.h"
#include "platform/render/render_system.h"
#include "platform/resources/type_registry.h"
#include "platform/runtime.h"
#include "platform/ui/canvas.h"

namespace engine {

UiRect RectTransform::ParentRect() const {
  const GameObject* parent = GetGameObject().Parent();
  if (!parent) return {};
  // A canvas needs nothing from above it; an element lies in its own parent's rectangle.
  const auto* parentRect = parent->GetComponent<RectTransform>();
  return ChildrenRect(*parent, parentRect && !parent->GetComponent<Canvas>() ? parentRect->ParentRect() : UiRect{});
}

UiRect RectTransform::RectIn(const UiRect& parent) const {
  const glm::vec2 parentSize = parent.Size();
  const glm::vec2 anchorLow = parent.min + anchorMin * parentSize;
  const glm::vec2 anchorHigh = parent.min + anchorMax * parentSize;
  const glm::vec2 size = anchorHigh - anchorLow + sizeDelta;
  // With the default fields in a 1920x1080 parent both anchors fall on (960, 540), the size is
  // 100x100 and the result runs from (910, 490) to (1010, 590). Anchors 0 and 1 with a sizeDelta
  // of -20 leave a 10 unit margin on each side.
  const glm::vec2 pivotPoint = anchorLow + (anchorHigh - anchorLow) * pivot + anchoredPosition;
  const glm::vec2 min = pivotPoint - size * pivot;
  return {min, min + size};
}

UiRect RectTransform::ChildrenRect(const GameObject& object, const UiRect& parent) {
  // The canvas test comes first: a canvas that also has a RectTransform still gives its children
  // an area starting at zero.
  if (const auto* canvas = object.GetComponent<Canvas>()) return {glm::vec2(0.0f), canvas->CurrentSize()};
  if (const auto* rect = object.GetComponent<RectTransform>()) return rect->RectIn(parent);
  return {};
}

void RectTransform::DescribeFields(Fields<RectTransform>& f) {
  f.Add("anchorMin", &RectTransform::anchorMin)
      .Add("anchorMax", &RectTransform::anchorMax)
      .Add("pivot", &RectTransform::pivot)
      .Add("anchoredPosition", &RectTransform::anchoredPosition)
      .Add("sizeDelta", &RectTransform::sizeDelta);
}

float Canvas::ScaleFactor(glm::vec2 screenSize) const {
  if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenSize.x <= 0.0f || screenSize.y <= 0.0f)
    return 1.0f;
  // Blending in log space keeps a 2x wider and 2x narrower screen symmetric.
  const float widthLog = std::log2(screenSize.x / referenceResolution.x);
  // Twice the reference width at the reference height gives logs 1 and 0; a match of 0.5 then
  // scales by 2^0.5, about 1.41.
  const float heightLog = std::log2(screenSize.y / referenceResolution.y);
  return std::exp2(widthLog + (heightLog - widthLog) * matchWidthOrHeight);
}

void Canvas::OnEnable() { Runtime::Current().GetRenderSystem().Add(*this); }
void Canvas::OnDisable() { Runtime::Current().GetRenderSystem().Remove(*this); }

void Canvas::DescribeFields(Fields<Canvas>& f) {
  f.Add("referenceResolution", &Canvas::referenceResolution)
      .Add("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
      .Add("sortingOrder", &Canvas::sortingOrder);
}

namespace {
[[maybe_unused]] const bool registered =
    RegisterComponent<RectTransform, Component>("RectTransform") && RegisterComponent<Canvas, Component>("Canvas");
}

}  // namespace engine
