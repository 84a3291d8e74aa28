/*
 * Each update turns the slider's normalized value into a whole percentage and writes it to the
 * label when that number differs from the last one written.
 */
#include "menus/slider_value_label.h"

#include <cmath>
#include <string>

#include "platform/resources/type_registry.h"
#include "platform/ui/controls.h"
#include "platform/ui/text.h"

namespace game {

// The text changes only with the number, so a resting slider redraws nothing.
void SliderValueLabel::OnUpdate() {
  if (!Slider || !Label) return;
  // Rounded to the nearest whole number: 0.746 shows as 75%.
  const int percent = static_cast<int>(std::lround(Slider->NormalizedValue() * 100.0f));
  // The stored number starts at -1, which no value in 0..1 rounds to, so the first update writes
  // the label.
  if (percent == shownPercent_) return;
  shownPercent_ = percent;
  Label->text = std::to_string(percent) + "%";
}

void SliderValueLabel::DescribeFields(engine::Fields<SliderValueLabel>& f) {
  f.Add("Slider", &SliderValueLabel::Slider).Add("Label", &SliderValueLabel::Label);
}

namespace {
[[maybe_unused]] const bool registered = engine::RegisterComponent<SliderValueLabel>("SliderValueLabel");
}

}  // namespace game
