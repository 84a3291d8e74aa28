/*
 * Takes the offset out of a sample buffer in place and scales its loudest sample to a given peak;
 * a separate check rejects silent or non-finite buffers. Scaling comes last in both finishing
 * paths, because filtering, fading or shifting the samples changes their peak.
 */
#include "mastering.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "synth.h"

namespace assetgen {

void Mastering::normalise(std::vector<float>& samples, float peak) {
  float loudest = 0.0f;
  for (float s : samples) loudest = std::max(loudest, std::fabs(s));
  if (loudest <= 0.0f) return;
  const float gain = peak / loudest;
  for (float& s : samples) s *= gain;
}

void Mastering::finish_sound(std::vector<float>& samples, float peak) {
  // 15 Hz one-pole high-pass.
  const double a = 1.0 / (1.0 + 2.0 * 3.14159265358979 * 15.0 / sample_rate);
  double x_previous = 0.0;
  double y = 0.0;
  for (float& s : samples) {
    y = a * (y + s - x_previous);
    x_previous = s;
    s = static_cast<float>(y);
  }
  const std::size_t fade = std::min<std::size_t>(samples.size(), sample_rate / 200);
  // Runs backwards from the end: i = 0 multiplies the very last sample by zero, so the sound stops
  // without a step.
  for (std::size_t i = 0; i < fade; ++i) {
    samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  }
  normalise(samples, peak);
}

void Mastering::finish_loop(std::vector<float>& samples, float peak) {
  double sum = 0.0;
  for (float s : samples) sum += s;
  const auto mean = static_cast<float>(sum / static_cast<double>(samples.size()));
  for (float& s : samples) s -= mean;
  normalise(samples, peak);
}

void Mastering::check(const std::vector<float>& samples, const std::string& what) {
  float loudest = 0.0f;
  for (float s : samples) {
    // Needs its own test, because comparisons with a NaN are false and std::max would pass over
    // it.
    if (!std::isfinite(s)) throw std::runtime_error(what + " has a sample that is not a number");
    loudest = std::max(loudest, std::fabs(s));
  }
  if (samples.empty() || loudest <= 0.0f) throw std::runtime_error(what + " is silent");
}

}  // namespace assetgen
