#pragma once

#include <cstdint>
#include <random>

namespace engine {

// One seeded stream of random numbers. The distributions are written here
// rather than taken from <random>, whose results differ between standard
// libraries.
class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed) : engine_(seed) {}
  // Uniform in [min, max].
  float Range(float min, float max) { return min + (max - min) * Unit(); }
  // Uniform in [min, maxExclusive); min when the range is empty.
  int Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(engine_() % span));
  }
  // Uniform in [0, 1].
  float Value() { return Unit(); }

 private:
  float Unit() { return static_cast<float>(engine_() >> 40) / static_cast<float>((1u << 24) - 1); }
  std::mt19937_64 engine_;
};

}  // namespace engine
