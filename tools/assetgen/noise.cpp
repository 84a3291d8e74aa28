/*
 * Hashes wrapped lattice points to fixed values, blends the four around a position and sums
 * octaves of the result. Nothing is stored but seed and period, so equal inputs give equal values
 * in any call order.
 */
#include "noise.h"

#include <cmath>

namespace assetgen {

Noise::Noise(std::uint32_t seed, int period) : seed_(seed), period_(period) {}

float Noise::lattice(int x, int y, int period) const {
  // The % operator keeps the sign, hence the second round: with period 4, -1 becomes 3 and 4
  // becomes 0, joining the opposite edges.
  const auto wrap = [period](int v) { return static_cast<std::uint32_t>(((v % period) + period) % period); };
  std::uint32_t h =
      seed_ ^ (wrap(x) * 0x8da6b343u) ^ (wrap(y) * 0xd8163841u) ^ (static_cast<std::uint32_t>(period) * 0xcb1ab31fu);
  h ^= h >> 15;
  h *= 0x2c1b3c6du;
  h ^= h >> 12;
  h *= 0x297a2d39u;
  h ^= h >> 15;
  return static_cast<float>(h & 0xffffffu) / static_cast<float>(0xffffffu);
}

float Noise::value_at(float x, float y, int period) const {
  const float fx = std::floor(x);
  const float fy = std::floor(y);
  const int ix = static_cast<int>(fx);
  const int iy = static_cast<int>(fy);
  const float tx = x - fx;
  const float ty = y - fy;
  // Quintic easing hides the lattice better than smoothstep.
  const float sx = tx * tx * tx * (tx * (tx * 6.0f - 15.0f) + 10.0f);
  const float sy = ty * ty * ty * (ty * (ty * 6.0f - 15.0f) + 10.0f);
  const float top = lattice(ix, iy, period) + (lattice(ix + 1, iy, period) - lattice(ix, iy, period)) * sx;
  const float bottom =
      lattice(ix, iy + 1, period) + (lattice(ix + 1, iy + 1, period) - lattice(ix, iy + 1, period)) * sx;
  return top + (bottom - top) * sy;
}

float Noise::fractal(float x, float y, int octaves) const {
  float sum = 0.0f;
  float weight = 0.5f;
  float total = 0.0f;
  int period = period_;
  for (int i = 0; i < octaves; ++i) {
    sum += value_at(x, y, period) * weight;
    total += weight;
    weight *= 0.5f;
    x *= 2.0f;
    y *= 2.0f;
    // Must double along with x and y: a shift of 4 at period 4 becomes 8 at period 8, still one
    // whole tile.
    period *= 2;
  }
  return sum / total;
}

}  // namespace assetgen
