#pragma once

#include <cstdint>

namespace assetgen {

// SplitMix64: tiny, seeded, and identical everywhere (unlike std distributions).
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, 1).
  float unit() { return static_cast<float>(next() >> 40) / static_cast<float>(1ull << 24); }
  float range(float lo, float hi) { return lo + (hi - lo) * unit(); }
  // Uniform in [-1, 1).
  float signed_unit() { return unit() * 2.0f - 1.0f; }
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

 private:
  std::uint64_t state_;
};

}  // namespace assetgen
