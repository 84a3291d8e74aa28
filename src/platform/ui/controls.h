#pragma once

#include "platform/event.h"
#include "platform/ui/selectable.h"

namespace engine {

// Clicked by a pointer released over it or by submit while focused.
class Button : public Selectable {
 public:
  Event<> onClick;

  void OnPointerClick(const PointerEvent& event) override;
  void OnSubmit() override;

 protected:
  void Press();
};

// A value between minValue and maxValue set by dragging along its rectangle or
// by left and right while focused. Tells onValueChanged only when it changes.
class Slider : public Selectable {
 public:
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  // Shown filled up to the value, and a handle at the value (both optional).
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Event<float> onValueChanged;

  float Value() const { return value_; }
  void SetValue(float value);
  // Without telling the listeners (restoring a stored setting).
  void SetValueWithoutNotify(float value);
  float NormalizedValue() const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  bool OnMove(glm::vec2 direction) override;

  static void DescribeFields(Fields<Slider>& f);

 protected:
  void OnEnable() override;

 private:
  void SetFromPointer(const PointerEvent& event);
  float Clamp(float value) const;
  void UpdateVisuals();

  float value_ = 0.0f;
};

// A scrolling position 0..1 set by dragging; size is the handle's share.
class ScrollBar : public Selectable {
 public:
  float size = 0.2f;
  bool vertical = true;
  Event<float> onValueChanged;

  float Value() const { return value_; }
  void SetValue(float value);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  bool OnMove(glm::vec2 direction) override;

  static void DescribeFields(Fields<ScrollBar>& f);

 private:
  void SetFromPointer(const PointerEvent& event);
  float value_ = 0.0f;
};

}  // namespace engine
