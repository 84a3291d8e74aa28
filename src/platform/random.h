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
  void Seed(std::uint64_t seed) { engine_.seed(seed); }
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

// The random numbers of the run, all from its seed, so that a seed and a
// scripted input replay a run frame for frame. What only looks or sounds
// different (the music's next track, particles) draws from a stream of its
// own: whether a music file exists must not change how the game plays.
class Random {
 public:
  static void Seed(std::uint64_t seed) {
    gameplay_.Seed(seed);
    presentation_.Seed(seed ^ kPresentationSalt);
  }
  static float Range(float min, float max) { return gameplay_.Range(min, max); }
  static int Range(int min, int maxExclusive) { return gameplay_.Range(min, maxExclusive); }
  static float Value() { return gameplay_.Value(); }
  static RandomStream& Presentation() { return presentation_; }

 private:
  static constexpr std::uint64_t kPresentationSalt = 0x9E3779B97F4A7C15ull;
  static inline RandomStream gameplay_{0};
  static inline RandomStream presentation_{kPresentationSalt};
};

}  // namespace engine
