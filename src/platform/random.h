#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one source of random numbers for the whole run, so that a seed and a
// scripted input replay a run frame for frame. The distributions are written
// here rather than taken from <random>, whose results differ between standard
// libraries.
class Random {
 public:
  static void Seed(std::uint64_t seed) { engine_.seed(seed); }
  // Uniform in [min, max].
  static float Range(float min, float max) { return min + (max - min) * Unit(); }
  // Uniform in [min, maxExclusive); min when the range is empty.
  static int Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(engine_() % span));
  }
  // Uniform in [0, 1].
  static float Value() { return Unit(); }

 private:
  static float Unit() { return static_cast<float>(engine_() >> 40) / static_cast<float>((1u << 24) - 1); }
  static inline std::mt19937_64 engine_{0};
};

}  // namespace engine
