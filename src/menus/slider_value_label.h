#pragma once

#include "platform/objects/component.h"
#include "platform/objects/object.h"
#include "platform/resources/fields_fwd.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace game {

// Shows a 0..1 slider's value as a whole percentage beside it.
//   {"type": "SliderValueLabel", "Slider": "#sound", "Label": "#soundValue"}
class SliderValueLabel : public engine::Behaviour {
 public:
  engine::Ref<engine::Slider> Slider;
  engine::Ref<engine::Text> Label;

  static void DescribeFields(engine::Fields<SliderValueLabel>& f);

 protected:
  void OnUpdate() override;

 private:
  int shownPercent_ = -1;
};

}  // namespace game
