/*
 * Renders voices sample by sample and mixes them into float buffers. render sizes a buffer for the
 * whole patch and calls add once per voice; add runs pitch, oscillator, low-pass, high-pass and
 * envelope in that order. Filter and phase state lives inside one add call, so voices don't affect
 * each other except by summing. The random values come from the seed, so equal input repeats the
 * same sound.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

#include "random.h"
#include "stable_math.h"

namespace assetgen {
namespace {

constexpr double seconds_per_sample = 1.0 / sample_rate;

// Zavalishin's trapezoidal state-variable filter: stays stable at any cut-off and resonance.
class LowPass {
 public:
  void set(double cutoff, double resonance) {
    const double fc = std::clamp(cutoff, 20.0, sample_rate * 0.45);
    g_ = stable::tan(3.14159265358979 * fc / sample_rate);
    // Damping runs from 2 with no resonance down to 0.1 at full, and never reaches zero, so
    // ringing dies away.
    k_ = 2.0 - 1.9 * std::clamp(resonance, 0.0, 1.0);
  }
  double process(double x) {
    // The feedback loop is solved in closed form, so no one-sample delay is needed. Until set has
    // run, g_ is 0 and the output stays 0.
    const double v1 = (ic1_ + g_ * (x - ic2_)) / (1.0 + g_ * (g_ + k_));
    const double v2 = ic2_ + g_ * v1;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    return v2;
  }

 private:
  double g_ = 0.0;
  double k_ = 2.0;
  double ic1_ = 0.0;
  double ic2_ = 0.0;
};

class HighPass {
 public:
  // The closer a_ is to 1, the slower a constant input fades out; at 100 Hz it is about 0.986.
  explicit HighPass(double cutoff) : a_(1.0 / (1.0 + 2.0 * 3.14159265358979 * cutoff * seconds_per_sample)) {}
  double process(double x) {
    y_ = a_ * (y_ + x - x_);
    x_ = x;
    return y_;
  }

 private:
  double a_;
  double x_ = 0.0;
  double y_ = 0.0;
};

// A stage of zero length fails its comparison and is skipped, so it is never a divisor. With punch
// 0.5 the sustain starts at 1.5 and fades to 1; the decay is squared, so halfway through it the
// level is 0.25.
double envelope(const Voice& v, double t) {
  if (t < v.attack) return t / v.attack;
  t -= v.attack;
  if (t < v.sustain) return 1.0 + v.punch * (1.0 - t / v.sustain);
  t -= v.sustain;
  if (t < v.decay) {
    const double left = 1.0 - t / v.decay;
    return left * left;
  }
  return 0.0;
}

double oscillator(Wave wave, double phase, double duty, double noise) {
  switch (wave) {
    case Wave::square:
      // Centred on zero whatever the duty, so narrow pulses add no offset.
      return (phase < duty ? 1.0 : -1.0) - (2.0 * duty - 1.0);
    case Wave::saw:
      return 2.0 * phase - 1.0;
    case Wave::triangle:
      return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
    case Wave::sine:
      return stable::sin(2.0 * 3.14159265358979 * phase);
    case Wave::noise:
      return noise;
  }
  return 0.0;
}

}  // namespace

double Synth::duration(const Voice& voice) { return voice.delay + voice.attack + voice.sustain + voice.decay; }

double Synth::duration(const Patch& patch) {
  double longest = 0.0;
  // Voices overlap, so the longest one counts, not the sum. An empty patch lasts 0 seconds.
  for (const Voice& v : patch) longest = std::max(longest, duration(v));
  return longest;
}

void Synth::add(const Voice& v, std::vector<float>& out, std::size_t start, float gain, std::uint64_t seed, bool wrap) {
  // The voice's delay is left out here; the caller has to include it in start. With wrap set, out
  // must not be empty, since its size is the divisor further down.
  const auto count = static_cast<std::size_t>(std::ceil((v.attack + v.sustain + v.decay) * sample_rate));
  if (!wrap && out.size() < start + count) out.resize(start + count, 0.0f);
  Random random(seed);
  LowPass lowpass;
  HighPass highpass(std::max(v.highpass, 1.0f));
  double phase = 0.0;
  double noise = random.signed_unit();
  double duty = v.duty;
  // Slides and sweeps are exponential, so they advance by a constant factor per sample.
  double pitch = v.frequency;
  double slide = v.slide;
  double slide_factor = stable::exp2(v.slide * seconds_per_sample);
  const double slide_change = stable::exp2(v.slide_acceleration * seconds_per_sample * seconds_per_sample);
  const double cutoff_factor = stable::exp2(v.lowpass_sweep * seconds_per_sample);
  double cutoff = v.lowpass;
  double vibrato = 1.0;
  const auto jump_sample = static_cast<std::size_t>(v.jump_time * sample_rate);
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) * seconds_per_sample;
    if (v.vibrato_depth > 0.0f && i % 8 == 0) {
      vibrato = stable::exp2(v.vibrato_depth / 12.0 * stable::sin(2.0 * 3.14159265358979 * v.vibrato_rate * t));
    }
    double frequency = pitch * vibrato;
    // Applied to a copy, leaving pitch alone; otherwise the ratio would multiply in again on every
    // sample.
    if (v.jump_time > 0.0f && i >= jump_sample) frequency *= v.jump_ratio;
    // slide is tracked only for its sign. Once pitch is at the minimum and slide isn't rising,
    // neither changes again, so the pitch holds there.
    if (pitch > v.min_frequency || slide > 0.0) {
      pitch *= slide_factor;
      slide_factor *= slide_change;
      slide += v.slide_acceleration * seconds_per_sample;
    }
    phase += std::max(frequency, 1.0) * seconds_per_sample;
    if (phase >= 1.0) {
      phase -= std::floor(phase);
      // Noise takes a new value per completed cycle and holds it in between, which makes frequency
      // its update rate.
      noise = random.signed_unit();
    }
    duty = std::clamp(duty + v.duty_sweep * seconds_per_sample, 0.05, 0.95);
    double s = oscillator(v.wave, phase, duty, noise);
    if (v.lowpass > 0.0f) {
      // Recomputing the coefficient every few samples is inaudible and saves most of the tan() calls.
      if (i % 16 == 0) lowpass.set(cutoff, v.resonance);
      cutoff *= cutoff_factor;
      s = lowpass.process(s);
    }
    if (v.highpass > 0.0f) s = highpass.process(s);
    const double level = s * envelope(v, t) * v.volume * gain;
    std::size_t at = start + i;
    if (wrap) at %= out.size();
    out[at] += static_cast<float>(level);
  }
}

std::vector<float> Synth::render(const Patch& patch, std::uint64_t seed) {
  std::vector<float> out(static_cast<std::size_t>(std::ceil(duration(patch) * sample_rate)), 0.0f);
  for (std::size_t i = 0; i < patch.size(); ++i) {
    const auto start = static_cast<std::size_t>(std::lround(patch[i].delay * sample_rate));
    // Each voice gets a different seed, so layered noise voices don't repeat the same values.
    // Should rounding push a voice past the buffer, add grows it.
    add(patch[i], out, start, 1.0f, seed + 0x9e37 * (i + 1));
  }
  return out;
}

}  // namespace assetgen
