#pragma once

#include <functional>
#include <vector>

#include "geometry.h"

namespace assetgen {

// A region of the plane given by its signed distance (negative inside), which
// is what lets every primitive be drawn antialiased, outlined or grown alike.
// Distances are exact for the primitives and a close bound after combining,
// which is all the one-pixel edge ramp needs.
class Shape {
 public:
  using Distance = std::function<float(Vec2)>;

  Shape(Distance distance, Box bounds);

  float distance(Vec2 p) const { return distance_(p); }
  const Box& bounds() const { return bounds_; }

  Shape grown(float r) const;
  Shape translated(Vec2 offset) const;
  Shape rotated(Vec2 pivot, float radians) const;
  // A band of the given thickness centred on the edge.
  Shape shell(float thickness) const;

  Shape operator|(const Shape& other) const;  // union
  Shape operator&(const Shape& other) const;  // intersection
  Shape operator-(const Shape& other) const;  // difference

 private:
  Distance distance_;
  Box bounds_;
};

Shape circle(Vec2 centre, float radius);
Shape ellipse(Vec2 centre, Vec2 radii);
Shape rect(const Box& box);
Shape rounded_rect(const Box& box, float radius);
Shape capsule(Vec2 a, Vec2 b, float radius);
// Points in either winding order.
Shape polygon(std::vector<Vec2> points);
// Ring segment from angle `from` to `to` with round caps; radians measured
// counter-clockwise as seen on screen (0 points right, pi/2 points up).
Shape arc(Vec2 centre, float radius, float thickness, float from, float to);
// Round-capped line segments of one width, as one shape (text, wires).
struct Segment {
  Vec2 a;
  Vec2 b;
};
Shape strokes(std::vector<Segment> segments, float radius);
// Everything between the curve y = top(x) and y = bottom, for x0 <= x <= x1:
// skylines and hills.
Shape below_curve(std::function<float(float)> top, float x0, float x1, float bottom);
// Union of a non-empty list.
Shape union_of(const std::vector<Shape>& shapes);

}  // namespace assetgen
