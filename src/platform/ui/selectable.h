#pragma once

#include "platform/color.h"
#include "platform/objects/component.h"
#include "platform/objects/object.h"
#include "platform/resources/fields.h"

namespace engine {

class Graphic;
class RectTransform;
struct PointerEvent;

// A control the event system can focus and point at. Its colour follows its
// state (normal, highlighted, pressed, selected, disabled) on its target graphic.
// The pointer and focus hooks are virtual so game controls can add to them.
class Selectable : public Behaviour {
 public:
  bool interactable = true;
  Ref<Graphic> targetGraphic;
  Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  bool IsInteractable() const { return interactable && IsActiveAndEnabled(); }
  bool IsHighlighted() const { return hovered_; }
  bool IsPressed() const { return pressed_; }
  bool IsSelected() const { return selected_; }
  const RectTransform* Rect() const;

  virtual void OnPointerEnter(const PointerEvent& event);
  virtual void OnPointerExit(const PointerEvent& event);
  virtual void OnPointerDown(const PointerEvent& event);
  virtual void OnPointerUp(const PointerEvent& event);
  // Pressed and released over this control by the same pointer.
  virtual void OnPointerClick(const PointerEvent& /*event*/) {}
  // While the pointer that pressed this control moves.
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnSelect();
  virtual void OnDeselect();
  // Return or the pad's first button while focused.
  virtual void OnSubmit() {}
  // A navigation move while focused; true when the control used it itself (a
  // slider moving its handle) instead of moving the focus.
  virtual bool OnMove(glm::vec2 /*direction*/) { return false; }

  static void DescribeFields(Fields<Selectable>& f);

 protected:
  void OnEnable() override { ApplyColor(); }
  void OnDisable() override;
  void ApplyColor();

 private:
  bool hovered_ = false;
  bool pressed_ = false;
  bool selected_ = false;
};

}  // namespace engine
