#pragma once

namespace engine {

// Linear 0..1 channels.
struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;
  bool operator==(const Color&) const = default;
};

}  // namespace engine
