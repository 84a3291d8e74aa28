/*
 * Builds shapes as closures that return a signed distance, paired with a bounding box. Primitives
 * make the first closures; the members and operators wrap copies of them in new ones, so a Shape
 * is never changed by combining it. Union, intersection and difference come down to min and max of
 * distances. Coordinates have y pointing down, while arc angles run counter-clockwise on screen,
 * hence the negated sines.
 */
#include "shape.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "stable_math.h"

namespace assetgen {

namespace {

// Projects p onto the segment and clamps to its ends. A segment of zero length counts as the point
// a, which avoids dividing by zero.
float segment_distance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 pa = p - a;
  const Vec2 ba = b - a;
  const float len2 = dot(ba, ba);
  const float h = len2 > 0.0f ? std::clamp(dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
  return length(pa - ba * h);
}

}  // namespace

// The box must enclose everything the distance calls inside, because operator| uses it to skip
// shapes. A box that is too large costs time; one that is too small cuts pieces off.
Shape::Shape(Distance distance, Box bounds) : distance_(std::move(distance)), bounds_(bounds) {}

Shape Shape::grown(float r) const {
  // A negative r shrinks the shape but keeps the old box, which still encloses it.
  return Shape([d = distance_, r](Vec2 p) { return d(p) - r; }, bounds_.grown(std::max(r, 0.0f)));
}

Shape Shape::translated(Vec2 offset) const {
  return Shape([d = distance_, offset](Vec2 p) { return d(p - offset); }, bounds_.translated(offset));
}

Shape Shape::rotated(Vec2 pivot, float radians) const {
  const Vec2 corners[4] = {
      {bounds_.x0, bounds_.y0}, {bounds_.x1, bounds_.y0}, {bounds_.x0, bounds_.y1}, {bounds_.x1, bounds_.y1}};
  // Starts inside out, so the first corner united with it replaces all four sides.
  Box b{1e9f, 1e9f, -1e9f, -1e9f};
  for (const Vec2& c : corners) {
    const Vec2 q = pivot + assetgen::rotated(c - pivot, radians);
    b = b.united({q.x, q.y, q.x, q.y});
  }
  // Turns the query point backwards instead of turning the shape. The namespace is spelled out
  // because the member rotated would hide the free function.
  return Shape([d = distance_, pivot, radians](Vec2 p) { return d(pivot + assetgen::rotated(p - pivot, -radians)); },
               b);
}

Shape Shape::shell(float thickness) const {
  const float half = thickness * 0.5f;
  // With a thickness of 3, a point 1 inside the edge gives 1 - 1.5 = -0.5 and is in the band; one
  // 2 inside gives 0.5 and is out.
  return Shape([d = distance_, half](Vec2 p) { return std::fabs(d(p)) - half; }, bounds_.grown(half));
}

Shape Shape::operator|(const Shape& other) const {
  // Skipping the second shape when its bounds are already farther than the
  // first shape changes no result and keeps long unions (text, stripes) fast.
  return Shape(
      [a = distance_, b = other.distance_, b_bounds = other.bounds_](Vec2 p) {
        const float first = a(p);
        return b_bounds.distance_to(p) >= first ? first : std::min(first, b(p));
      },
      bounds_.united(other.bounds_));
}

Shape Shape::operator&(const Shape& other) const {
  return Shape([a = distance_, b = other.distance_](Vec2 p) { return std::max(a(p), b(p)); },
               bounds_.intersected(other.bounds_));
}

Shape Shape::operator-(const Shape& other) const {
  // Negating the second distance swaps its inside and outside. Cutting can't enlarge the first
  // shape, so its box stays valid.
  return Shape([a = distance_, b = other.distance_](Vec2 p) { return std::max(a(p), -b(p)); }, bounds_);
}

Shape circle(Vec2 centre, float radius) {
  return Shape([centre, radius](Vec2 p) { return length(p - centre) - radius; },
               Box{centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius});
}

Shape ellipse(Vec2 centre, Vec2 radii) {
  return Shape(
      [centre, radii](Vec2 p) {
        const Vec2 q = p - centre;
        const float k0 = length({q.x / radii.x, q.y / radii.y});
        const float k1 = length({q.x / (radii.x * radii.x), q.y / (radii.y * radii.y)});
        // At the centre k1 is zero, so the distance to the nearest side is returned before the
        // division.
        if (k1 < 1e-6f) return -std::min(radii.x, radii.y);
        // Scales the normalised radius back to pixels. With radii 8 and 4, a point 12 along x has
        // k0 = 1.5 and k1 = 0.1875, which gives 4.
        return k0 * (k0 - 1.0f) / k1;
      },
      Box{centre.x - radii.x, centre.y - radii.y, centre.x + radii.x, centre.y + radii.y});
}

Shape rounded_rect(const Box& box, float radius) {
  const Vec2 c = box.centre();
  const Vec2 h = box.half_size();
  // Capping the radius at the half size turns an oversized one into fully rounded ends.
  const float r = std::min({radius, h.x, h.y});
  return Shape(
      [c, h, r](Vec2 p) {
        // Measures from the inner rectangle that the corner radius leaves. For a box from 0 to 10
        // with radius 2, the point (13, 5) gives q = (5, -3) and a distance of 5 - 2 = 3.
        const Vec2 q{std::fabs(p.x - c.x) - h.x + r, std::fabs(p.y - c.y) - h.y + r};
        const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
        return length(outside) + std::min(std::max(q.x, q.y), 0.0f) - r;
      },
      box);
}

Shape rect(const Box& box) { return rounded_rect(box, 0.0f); }

Shape capsule(Vec2 a, Vec2 b, float radius) {
  const Box bounds = Box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}.grown(radius);
  return Shape([a, b, radius](Vec2 p) { return segment_distance(p, a, b) - radius; }, bounds);
}

Shape strokes(std::vector<Segment> segments, float radius) {
  // An empty list leaves this box inverted and the distance huge, so nothing is drawn.
  Box bounds{1e9f, 1e9f, -1e9f, -1e9f};
  for (const Segment& s : segments)
    bounds = bounds.united({s.a.x, s.a.y, s.a.x, s.a.y}).united({s.b.x, s.b.y, s.b.x, s.b.y});
  return Shape(
      [segs = std::move(segments), radius](Vec2 p) {
        float best = 1e9f;
        for (const Segment& s : segs) {
          // A cheap lower bound first: most segments of a line of text are far away.
          const float dx = std::max({std::min(s.a.x, s.b.x) - p.x, 0.0f, p.x - std::max(s.a.x, s.b.x)});
          const float dy = std::max({std::min(s.a.y, s.b.y) - p.y, 0.0f, p.y - std::max(s.a.y, s.b.y)});
          // A gap along one axis is never more than the true distance, so a segment starting 5
          // pixels to the right can't beat a best of 4.
          if (dx >= best || dy >= best) continue;
          best = std::min(best, segment_distance(p, s.a, s.b));
        }
        return best - radius;
      },
      bounds.grown(radius));
}

Shape polygon(std::vector<Vec2> points) {
  Box bounds{1e9f, 1e9f, -1e9f, -1e9f};
  for (const Vec2& v : points) bounds = bounds.united({v.x, v.y, v.x, v.y});
  return Shape(
      [pts = std::move(points)](Vec2 p) {
        // Distances stay squared through the loop, so one square root at the end is enough.
        float best = dot(p - pts[0], p - pts[0]);
        bool inside = false;
        // j trails i and starts at the last point, so the closing edge is covered without
        // repeating the first point.
        for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
          const Vec2 e = pts[j] - pts[i];
          const Vec2 w = p - pts[i];
          // Divides by the edge's squared length, so neighbouring points must differ.
          const float h = std::clamp(dot(w, e) / dot(e, e), 0.0f, 1.0f);
          const Vec2 off = w - e * h;
          best = std::min(best, dot(off, off));
          // Even-odd crossing test on the edge's vertical span.
          if ((pts[i].y > p.y) != (pts[j].y > p.y) &&
              p.x < (pts[j].x - pts[i].x) * (p.y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x) {
            // The first condition holds only when the two ends differ in y, which keeps the
            // division in the second from being by zero.
            inside = !inside;
          }
        }
        const float d = std::sqrt(best);
        return inside ? -d : d;
      },
      bounds);
}

Shape arc(Vec2 centre, float radius, float thickness, float from, float to) {
  const float half = thickness * 0.5f;
  const Vec2 start = centre + Vec2{stable::cos(from), -stable::sin(from)} * radius;
  const Vec2 end = centre + Vec2{stable::cos(to), -stable::sin(to)} * radius;
  const float span = to - from;
  return Shape(
      [centre, radius, half, from, span, start, end](Vec2 p) {
        const Vec2 q = p - centre;
        float angle = stable::atan2(-q.y, q.x) - from;
        // Wraps the angle into one turn from the start. With from = 0.8, a point at 0.3 becomes
        // -0.5 and then about 5.78, beyond a span of 3.6, so it is measured against the caps.
        angle -= 2.0f * pi * std::floor(angle / (2.0f * pi));
        if (angle <= span) return std::fabs(length(q) - radius) - half;
        // Outside the span the nearer end point decides, which forms the round caps.
        return std::min(length(p - start), length(p - end)) - half;
      },
      Box{centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius}.grown(half));
}

Shape below_curve(std::function<float(float)> top, float x0, float x1, float bottom) {
  float highest = bottom;
  // Looks for the smallest y, the highest point on screen, in steps of one pixel. This has to
  // happen before top is moved into the closure.
  for (float x = x0; x <= x1; x += 1.0f) highest = std::min(highest, top(x));
  return Shape(
      [top = std::move(top), x0, x1, bottom](Vec2 p) {
        // Vertical distance scaled by the slope is close to the true distance for gentle curves.
        const float slope = (top(p.x + 0.5f) - top(p.x - 0.5f));
        // A slope of 0.75 divides by 1.25, so 5 pixels of vertical distance count as 4.
        const float vertical = (top(p.x) - p.y) / std::sqrt(1.0f + slope * slope);
        return std::max({vertical, p.y - bottom, x0 - p.x, p.x - x1});
      },
      Box{x0, highest, x1, bottom});
}

Shape union_of(const std::vector<Shape>& shapes) {
  // Needs at least one shape, as front() on an empty vector is undefined.
  Shape result = shapes.front();
  for (std::size_t i = 1; i < shapes.size(); ++i) result = result | shapes[i];
  return result;
}

}  // namespace assetgen
