#pragma once

#include <cstdint>
#include <vector>

namespace assetgen {

inline constexpr int sample_rate = 44100;

enum class Wave { square, saw, triangle, sine, noise };

// One oscillator with its envelope, pitch movement and filters. Times are in
// seconds, pitch changes in octaves (or semitones for vibrato), cut-offs in Hz.
// Members are listed in the order designated initialisers must follow.
struct Voice {
  Wave wave = Wave::square;
  float frequency = 440.0f;         // at the start; for noise, how often a new random value is taken
  float slide = 0.0f;               // octaves per second
  float slide_acceleration = 0.0f;  // octaves per second, per second
  float min_frequency = 20.0f;      // a downward slide stops here
  float duty = 0.5f;                // square wave high fraction
  float duty_sweep = 0.0f;          // per second
  float vibrato_depth = 0.0f;       // semitones
  float vibrato_rate = 0.0f;        // Hz
  float jump_ratio = 1.0f;          // frequency multiplier applied once at jump_time, for arpeggio blips
  float jump_time = 0.0f;
  float attack = 0.002f;
  float sustain = 0.05f;
  float decay = 0.1f;
  float punch = 0.0f;          // extra level at the start of the sustain, fading over it
  float lowpass = 0.0f;        // cut-off; 0 leaves the voice unfiltered
  float lowpass_sweep = 0.0f;  // octaves per second
  float resonance = 0.0f;      // 0..1
  float highpass = 0.0f;       // cut-off; 0 leaves low end untouched
  float volume = 1.0f;
  float delay = 0.0f;  // start within a layered sound
};

// A sound or an instrument: voices that start together (each after its own delay).
using Patch = std::vector<Voice>;

// Renders voices into sample buffers, mono at sample_rate.
class Synth {
 public:
  // Seconds from the start of the voice (its delay included) to silence.
  static double duration(const Voice& voice);
  static double duration(const Patch& patch);
  // Adds the voice into `out` starting at sample `start`, wrapping past the
  // end when `wrap` is set (for loops), otherwise growing `out` as needed.
  static void add(const Voice& voice, std::vector<float>& out, std::size_t start, float gain, std::uint64_t seed,
                  bool wrap = false);
  static std::vector<float> render(const Patch& patch, std::uint64_t seed);
};

}  // namespace assetgen
