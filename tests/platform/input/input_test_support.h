/*
 * Supplies the input tests with a fixed set of axes.
 */
#pragma once

#include <vector>

#include "platform/input/input.h"
#include "platform/scenes/project_settings.h"

namespace test {

// The axes the game's project.json sets up.
inline std::vector<engine::InputAxisSettings> GameAxes() {
  // Negative keys come before positive ones; the scripted input tests expect these names in this
  // order.
  return {
      {"Horizontal", {"A", "LeftArrow"}, {"D", "RightArrow"}, "LeftX", 0.19f},
      {"Vertical", {"S", "DownArrow"}, {"W", "UpArrow"}, "LeftY", 0.19f},
      {"SecondHorizontal", {}, {}, "RightX", 0.19f},
      {"SecondVertical", {}, {}, "RightY", 0.19f},
  };
}

}  // namespace test
