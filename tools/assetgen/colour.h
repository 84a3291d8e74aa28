/*
 * Holds the colour value type the drawing code shares, along with the named palette. Colours are
 * never modified by the helpers, which return new values and so can be chained. The palette
 * entries go through the same hex() conversion, at compile time.
 */
#pragma once

#include <cstdint>

#include "geometry.h"

namespace assetgen {

// Straight (not premultiplied) RGBA, each channel 0..1.
struct Colour {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;

  static constexpr Colour hex(std::uint32_t rgb, float alpha = 1.0f) {
    // 0xf2c12e splits into 242, 193 and 46, giving about 0.949, 0.757 and 0.180. Bits above the
    // lowest 24 are masked off, so alpha comes only from its own argument.
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
            static_cast<float>(rgb & 0xff) / 255.0f, alpha};
  }
  constexpr Colour with_alpha(float alpha) const { return {r, g, b, alpha}; }
  // Towards black (amount > 0) keeping the hue.
  constexpr Colour darker(float amount) const {
    return {r * (1.0f - amount), g * (1.0f - amount), b * (1.0f - amount), a};
  }
  // Towards white.
  constexpr Colour lighter(float amount) const {
    // Moves each channel by a share of its remaining distance to 1: 0.2 lightened by 0.5 becomes
    // 0.6.
    return {r + (1.0f - r) * amount, g + (1.0f - g) * amount, b + (1.0f - b) * amount, a};
  }
};

inline Colour mix(const Colour& p, const Colour& q, float t) {
  return {lerp(p.r, q.r, t), lerp(p.g, q.g, t), lerp(p.b, q.b, t), lerp(p.a, q.a, t)};
}

namespace palette {
constexpr Colour ink = Colour::hex(0x16131f);
constexpr Colour white = Colour::hex(0xffffff);
constexpr Colour black = Colour::hex(0x000000);
constexpr Colour steel = Colour::hex(0x8a96a8);
constexpr Colour dark_steel = Colour::hex(0x4a5466);
constexpr Colour gunmetal = Colour::hex(0x3a3f4b);
constexpr Colour hazard_yellow = Colour::hex(0xf2c12e);
constexpr Colour alarm_red = Colour::hex(0xe0352b);
constexpr Colour glow_green = Colour::hex(0x5cff8a);
constexpr Colour energy_cyan = Colour::hex(0x4de8ff);
constexpr Colour night_blue = Colour::hex(0x141b33);
}  // namespace palette

}  // namespace assetgen
