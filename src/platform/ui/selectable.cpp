/*
 * Keeps a control's hovered, pressed and selected flags and paints its target graphic to match.
 * Each pointer or focus hook sets one flag, then calls ApplyColor, which picks the colour from all
 * the flags afresh, so hooks may arrive in any order. The flags are private: an override that
 * should keep them and the colour up to date has to call the base hook.
 */
#include "platform/ui/selectable.h"

#include "platform/objects/game_object.h"
#include "platform/render/sprite.h"
#include "platform/resources/type_registry.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace engine {

const RectTransform* Selectable::Rect() const { return GetGameObject().GetComponent<RectTransform>(); }

void Selectable::OnPointerEnter(const PointerEvent&) {
  hovered_ = true;
  ApplyColor();
}

void Selectable::OnPointerExit(const PointerEvent&) {
  hovered_ = false;
  ApplyColor();
}

void Selectable::OnPointerDown(const PointerEvent&) {
  pressed_ = true;
  ApplyColor();
}

void Selectable::OnPointerUp(const PointerEvent&) {
  pressed_ = false;
  ApplyColor();
}

void Selectable::OnSelect() {
  selected_ = true;
  ApplyColor();
}

void Selectable::OnDeselect() {
  selected_ = false;
  ApplyColor();
}

// The focus flag stays, so a control that is still selected takes its selected colour again when
// OnEnable repaints it.
void Selectable::OnDisable() {
  hovered_ = pressed_ = false;
  ApplyColor();
}

void Selectable::ApplyColor() {
  Graphic* graphic = targetGraphic.Get();
  if (!graphic) return;
  // The order is the priority, since several flags are often set at once. A clicked control shows
  // pressed, then highlighted while the pointer rests on it, and selected only once the pointer
  // leaves.
  if (!interactable)
    graphic->color = disabledColor;
  else if (pressed_)
    graphic->color = pressedColor;
  else if (hovered_)
    graphic->color = highlightedColor;
  else if (selected_)
    graphic->color = selectedColor;
  else
    graphic->color = normalColor;
}

void Selectable::DescribeFields(Fields<Selectable>& f) {
  f.Add("interactable", &Selectable::interactable)
      .Add("targetGraphic", &Selectable::targetGraphic)
      .Add("normalColor", &Selectable::normalColor)
      .Add("highlightedColor", &Selectable::highlightedColor)
      .Add("pressedColor", &Selectable::pressedColor)
      .Add("selectedColor", &Selectable::selectedColor)
      .Add("disabledColor", &Selectable::disabledColor);
}

void Graphic::DescribeFields(Fields<Graphic>& f) {
  f.Add("color", &Graphic::color).Add("raycastTarget", &Graphic::raycastTarget);
}

void Image::DescribeFields(Fields<Image>& f) { f.Add("sprite", &Image::sprite).Add("sliced", &Image::sliced); }

namespace {
[[maybe_unused]] const bool registered = RegisterComponent<Graphic>("Graphic") &&
                                         RegisterComponent<Image, Graphic>("Image") &&
                                         RegisterComponent<Selectable>("Selectable");
}

}  // namespace engine
