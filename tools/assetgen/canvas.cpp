/*
 * Rasterises shapes into a float picture with premultiplied alpha and converts it to bytes at the
 * end. Fills go through the view set by set_view, whereas stamp and draw_sprite place another
 * canvas directly in pixels. All three end in blend, which takes straight colours, so the two that
 * copy from a canvas first divide the alpha out again. The callers of blend clip to the picture,
 * because neither blend nor index checks its position.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Colour{0, 0, 0, 0}) {}

std::size_t Canvas::index(int x, int y) const {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
}

void Canvas::set_view(Vec2 origin, float scale) {
  origin_ = origin;
  scale_ = scale;
}

void Canvas::fill(const Shape& shape, Colour colour, float feather) { fill(shape, solid(colour), feather); }

// Visits only the pixels the shape's bounds can reach, and turns the distance to its edge into
// coverage. Both feather and the view's scale are divisors and must not be zero.
void Canvas::fill(const Shape& shape, const Paint& paint, float feather) {
  const Box& b = shape.bounds();
  // The ramp reaches half a feather beyond the edge, so this margin leaves room to spare for
  // rounding.
  const float margin = feather + 1.0f;
  const int x0 = std::max(0, static_cast<int>(std::floor(origin_.x + b.x0 * scale_ - margin)));
  const int y0 = std::max(0, static_cast<int>(std::floor(origin_.y + b.y0 * scale_ - margin)));
  const int x1 = std::min(width_, static_cast<int>(std::ceil(origin_.x + b.x1 * scale_ + margin)));
  const int y1 = std::min(height_, static_cast<int>(std::ceil(origin_.y + b.y1 * scale_ + margin)));
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const Vec2 local = (Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f} - origin_) / scale_;
      // Distances are negative inside the shape. Multiplying by the scale turns them into pixels,
      // so edges stay equally sharp at any enlargement. With feather 1, a pixel centre on the edge
      // gets 0.5, and one half a pixel inside gets full coverage.
      const float d = shape.distance(local) * scale_;
      const float coverage = clamp01(0.5f - d / feather);
      if (coverage > 0.0f) blend(x, y, paint(local), coverage);
    }
  }
}

// Source-over blending: half-covered red on opaque blue stores (0.5, 0, 0.5) with alpha 1.
void Canvas::blend(int x, int y, const Colour& c, float coverage) {
  const float a = clamp01(c.a * coverage);
  Colour& d = pixels_[index(x, y)];
  const float keep = 1.0f - a;
  d = {c.r * a + d.r * keep, c.g * a + d.g * keep, c.b * a + d.b * keep, a + d.a * keep};
}

// Picks the nearest source pixel without filtering, and drops any fraction of the target position.
// A source 3 wide at zoom 1.5 fills 5 columns, taken from source columns 0, 0, 1, 2 and 2.
void Canvas::stamp(const Canvas& source, Vec2 at, float zoom) {
  const int w = static_cast<int>(std::ceil(static_cast<float>(source.width_) * zoom));
  const int h = static_cast<int>(std::ceil(static_cast<float>(source.height_) * zoom));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const int tx = static_cast<int>(at.x) + x;
      const int ty = static_cast<int>(at.y) + y;
      if (tx < 0 || ty < 0 || tx >= width_ || ty >= height_) continue;
      // The limit keeps a rounding error in the division from reaching past the last column.
      const int sx = std::min(source.width_ - 1, static_cast<int>(static_cast<float>(x) / zoom));
      const int sy = std::min(source.height_ - 1, static_cast<int>(static_cast<float>(y) / zoom));
      const Colour s = source.at(sx, sy);
      if (s.a <= 0.0f) continue;
      blend(tx, ty, {s.r / s.a, s.g / s.a, s.b / s.a, s.a}, 1.0f);
    }
  }
}

void Canvas::draw_sprite(const Canvas& source, Vec2 pivot, Vec2 at, float zoom, float radians, Colour tint) {
  // Pixel rows grow downwards, so turning counter-clockwise on screen is a
  // clockwise turn in pixel coordinates.
  Box reach{1e9f, 1e9f, -1e9f, -1e9f};
  const float w = static_cast<float>(source.width_);
  const float h = static_cast<float>(source.height_);
  // Turning the four corners forward gives the area to visit. The loop below then maps each pixel
  // back with the opposite angle, so a turned or enlarged sprite has no holes.
  for (const Vec2 corner : {Vec2{0, 0}, Vec2{w, 0}, Vec2{0, h}, Vec2{w, h}}) {
    const Vec2 p = at + rotated(corner - pivot, -radians) * zoom;
    reach = reach.united({p.x, p.y, p.x, p.y});
  }
  const int x0 = std::max(0, static_cast<int>(std::floor(reach.x0)));
  const int y0 = std::max(0, static_cast<int>(std::floor(reach.y0)));
  const int x1 = std::min(width_, static_cast<int>(std::ceil(reach.x1)));
  const int y1 = std::min(height_, static_cast<int>(std::ceil(reach.y1)));
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const Vec2 from =
          pivot + rotated((Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f} - at) / zoom, radians);
      const Colour s = source.sample(from);
      if (s.a <= 0.0f) continue;
      blend(x, y, {s.r / s.a * tint.r, s.g / s.a * tint.g, s.b / s.a * tint.b, s.a * tint.a}, 1.0f);
    }
  }
}

// Texel centres lie at half positions, so point (2.5, 1.5) returns texel (2, 1) unmixed.
Colour Canvas::sample(Vec2 point) const {
  const float u = point.x - 0.5f;
  const float v = point.y - 0.5f;
  // Rounding down rather than towards zero keeps the weights right past the left and top edges: u
  // = -0.3 gives texel -1 and weight 0.7.
  const int x = static_cast<int>(std::floor(u));
  const int y = static_cast<int>(std::floor(v));
  const float fx = u - static_cast<float>(x);
  const float fy = v - static_cast<float>(y);
  const auto texel = [this](int px, int py) {
    return px < 0 || py < 0 || px >= width_ || py >= height_ ? Colour{0, 0, 0, 0} : at(px, py);
  };
  return mix(mix(texel(x, y), texel(x + 1, y), fx), mix(texel(x, y + 1), texel(x + 1, y + 1), fx), fy);
}

Colour Canvas::at(int x, int y) const { return pixels_[index(x, y)]; }

std::vector<std::uint8_t> Canvas::to_rgba8() const {
  const std::size_t count = pixels_.size();
  std::vector<Colour> straight(count);
  std::vector<bool> known(count);
  for (std::size_t i = 0; i < count; ++i) {
    const Colour& p = pixels_[i];
    // Alpha up to 1/512 becomes byte 0, since 255/512 is below one half, so such pixels count as
    // invisible and take a neighbour's colour instead.
    known[i] = p.a > 1.0f / 512.0f;
    straight[i] = known[i] ? Colour{p.r / p.a, p.g / p.a, p.b / p.a, p.a} : Colour{0, 0, 0, p.a};
  }
  // A few rings of bleeding cover every pixel a bilinear filter can reach.
  constexpr int bleed_rings = 3;
  for (int ring = 0; ring < bleed_rings; ++ring) {
    // New pixels are marked in a copy, so a pass reads only colours from earlier passes and grows
    // by exactly one ring, whatever the scan order.
    std::vector<bool> next = known;
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        const std::size_t i = index(x, y);
        if (known[i]) continue;
        float r = 0, g = 0, b = 0, n = 0;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx;
            const int ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
            const std::size_t j = index(nx, ny);
            if (!known[j]) continue;
            r += straight[j].r;
            g += straight[j].g;
            b += straight[j].b;
            n += 1.0f;
          }
        }
        if (n > 0.0f) {
          // Only the colour is filled in; the pixel keeps its own alpha.
          straight[i] = {r / n, g / n, b / n, straight[i].a};
          next[i] = true;
        }
      }
    }
    known.swap(next);
  }
  std::vector<std::uint8_t> bytes(count * 4);
  const auto to8 = [](float v) { return static_cast<std::uint8_t>(std::lround(clamp01(v) * 255.0f)); };
  for (std::size_t i = 0; i < count; ++i) {
    bytes[i * 4 + 0] = to8(straight[i].r);
    bytes[i * 4 + 1] = to8(straight[i].g);
    bytes[i * 4 + 2] = to8(straight[i].b);
    bytes[i * 4 + 3] = to8(straight[i].a);
  }
  return bytes;
}

Paint solid(Colour colour) {
  return [colour](Vec2) { return colour; };
}

// The colour stays constant beyond either end, and y0 and y1 must differ. From 190 to 512, y 351
// is an even mix.
Paint vertical_gradient(float y0, Colour top, float y1, Colour bottom) {
  return [=](Vec2 p) { return mix(top, bottom, clamp01((p.y - y0) / (y1 - y0))); };
}

Paint radial_gradient(Vec2 centre, float radius, Colour inner, Colour outer) {
  return [=](Vec2 p) { return mix(inner, outer, clamp01(length(p - centre) / radius)); };
}

}  // namespace assetgen
