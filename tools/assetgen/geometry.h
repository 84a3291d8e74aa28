/*
 * Supplies the vector, box and interpolation arithmetic that shapes and drawings are built on.
 * Vectors and boxes are plain values, and their operations return new ones. Rotation takes its
 * sine and cosine from the stable namespace, not from the standard library.
 */
#pragma once

#include <algorithm>
#include <cmath>

#include "stable_math.h"

namespace assetgen {

struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;
};

constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
constexpr Vec2 operator*(float s, Vec2 a) { return {a.x * s, a.y * s}; }
constexpr Vec2 operator/(Vec2 a, float s) { return {a.x / s, a.y / s}; }
constexpr float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float length(Vec2 a) { return std::sqrt(dot(a, a)); }
inline Vec2 rotated(Vec2 a, float radians) {
  const float c = stable::cos(radians);
  const float s = stable::sin(radians);
  // As y grows downwards, a positive angle turns clockwise on screen: {1, 0} turned by pi / 2
  // becomes about {0, 1}, which points down.
  return {a.x * c - a.y * s, a.x * s + a.y * c};
}

// Axis-aligned box; y grows downwards like image rows.
struct Box {
  // The upper left corner comes first, then the lower right. A default box is a point at the
  // origin, not a neutral element: united with {5, 5, 9, 9} it gives {0, 0, 9, 9}.
  float x0 = 0.0f;
  float y0 = 0.0f;
  float x1 = 0.0f;
  float y1 = 0.0f;

  static constexpr Box from_size(float x, float y, float w, float h) { return {x, y, x + w, y + h}; }
  constexpr float width() const { return x1 - x0; }
  constexpr float height() const { return y1 - y0; }
  constexpr Vec2 centre() const { return {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}; }
  constexpr Vec2 half_size() const { return {(x1 - x0) * 0.5f, (y1 - y0) * 0.5f}; }
  // A negative r shrinks the box, and beyond half its size turns it inside out.
  constexpr Box grown(float r) const { return {x0 - r, y0 - r, x1 + r, y1 + r}; }
  constexpr Box translated(Vec2 d) const { return {x0 + d.x, y0 + d.y, x1 + d.x, y1 + d.y}; }
  Box united(const Box& o) const {
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
  }
  // Distance from a point outside to the box, 0 inside. No point of a shape lies
  // outside its bounds, so this never exceeds the distance to the shape.
  float distance_to(Vec2 p) const {
    // On each axis the gap is positive only when the point lies beyond one side. For a box from 0
    // to 10 both ways, the point {13, 14} gives gaps of 3 and 4, so a distance of 5.
    const float dx = std::max({x0 - p.x, 0.0f, p.x - x1});
    const float dy = std::max({y0 - p.y, 0.0f, p.y - y1});
    return std::sqrt(dx * dx + dy * dy);
  }
  // Boxes that don't meet give a negative width or height: x ranges 0..4 and 6..9 yield x0 = 6 and
  // x1 = 4, a width of -2.
  Box intersected(const Box& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  }
};

constexpr float pi = 3.14159265358979f;

inline float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float lerp(float a, float b, float t) { return a + (b - a) * t; }
// The edges must differ because their difference is the divisor. With edges 0 and 4, v = 1 gives t
// = 0.25 and a result of about 0.156; swapped edges make the ramp fall instead of rise.
inline float smoothstep(float e0, float e1, float v) {
  const float t = clamp01((v - e0) / (e1 - e0));
  return t * t * (3.0f - 2.0f * t);
}

}  // namespace assetgen
