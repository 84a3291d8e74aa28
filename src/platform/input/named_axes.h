#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/input/gamepads.h"
#include "platform/input/key_code.h"
#include "platform/input/key_states.h"
#include "platform/scenes/project_settings.h"

namespace engine {

// A stick inside `deadZone` of its centre reads exactly (0, 0), however much it
// drifts; beyond, the distance is rescaled so that the edge of the dead zone
// reads 0 and full deflection 1, in the stick's own direction. Judging the pair
// (not each axis) keeps diagonals from snapping to the axes.
glm::vec2 ApplyRadialDeadZone(glm::vec2 stick, float deadZone);

// The named axes of project.json ("Horizontal", ...), each -1..1: keys give -1, 0
// or +1, the stick its dead-zoned value, and the larger of the two wins. A value
// set by a script replaces both until the script sets another.
class NamedAxes {
 public:
  // Throws LoadError naming project.json and the location of an unknown key
  // name, an unknown stick axis or a dead zone outside 0..1.
  explicit NamedAxes(const std::vector<InputAxisSettings>& settings);

  void Update(const KeyStates& keys, const Gamepads& pads);
  // -1 when no axis has that name.
  int Find(std::string_view name) const;
  // 0 for an unknown name, which is reported once.
  float Value(std::string_view name) const;
  void Override(int index, float value);

 private:
  struct Axis {
    std::string name;
    std::vector<KeyCode> negative;
    std::vector<KeyCode> positive;
    std::optional<StickAxis> stickAxis;
    float deadZone = 0.0f;
    float value = 0.0f;
    std::optional<float> scripted;
  };
  static float KeysValue(const Axis& axis, const KeyStates& keys);
  static float StickValue(const Axis& axis, const Gamepads& pads);

  std::vector<Axis> axes_;
  mutable std::vector<std::string> reportedUnknown_;
};

}  // namespace engine
