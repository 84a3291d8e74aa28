#pragma once

#include <cstdint>

namespace assetgen {

// Smooth value noise that repeats every `period` lattice cells in x and y,
// so textures built on it tile.
class Noise {
 public:
  Noise(std::uint32_t seed, int period);

  // About 0..1, from several octaves; each octave doubles the frequency and keeps tiling.
  float fractal(float x, float y, int octaves) const;

 private:
  float lattice(int x, int y, int period) const;
  float value_at(float x, float y, int period) const;

  std::uint32_t seed_;
  int period_;
};

}  // namespace assetgen
