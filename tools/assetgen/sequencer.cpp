/*
 * Turns songs written as text patterns into looped sample buffers. render() mixes the tracks; for
 * each one render_track() parses the pattern, repeats it over the loop, synthesises the notes and
 * then adds echo. Every buffer has the song's full length, so tracks add up sample by sample. The
 * mix is returned unscaled, leaving song.peak to the caller.
 */
#include "sequencer.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "pitch.h"

namespace assetgen {
namespace {

// The samples that `steps` steps of the song last.
std::size_t samples_of(const Song& song, int steps) {
  // Both factors are widened before multiplying, so a long song cannot overflow int.
  return static_cast<std::size_t>(steps) * static_cast<std::size_t>(song.samples_per_step);
}

}  // namespace

// Walks the tokens with total_steps as the running position, which ends as the pattern's length.
// Rests advance it without creating an event.
std::vector<Sequencer::Event> Sequencer::parse(const std::string& pattern, int& total_steps) {
  std::vector<Event> events;
  std::istringstream tokens(pattern);
  std::string token;
  total_steps = 0;
  while (tokens >> token) {
    if (token == "|") continue;
    const std::size_t colon = token.find(':');
    // Without a colon the npos length takes the whole token.
    const std::string what = token.substr(0, colon);
    int steps = 1;
    if (colon != std::string::npos) {
      steps = std::stoi(token.substr(colon + 1));
      if (steps <= 0) throw std::invalid_argument("bad length in '" + token + "'");
    }
    if (what != ".") {
      Event event{total_steps, steps, {}};
      if (what != "x") {
        std::size_t start = 0;
        // Splits a chord at its plus signs: "A3+C4" gives "A3", then "C4", and start reaches 6,
        // past the size of 5. The <= also passes an empty name on to note_frequency instead of
        // skipping it.
        while (start <= what.size()) {
          const std::size_t plus = std::min(what.find('+', start), what.size());
          event.frequencies.push_back(note_frequency(what.substr(start, plus - start)));
          start = plus + 1;
        }
      }
      events.push_back(event);
    }
    total_steps += steps;
  }
  // Also protects render_track, which takes the song's length modulo this total.
  if (total_steps == 0) throw std::invalid_argument("empty pattern");
  return events;
}

void Sequencer::apply_echo(std::vector<float>& samples, std::size_t delay, float feedback) {
  // Two passes round the loop let the echoes of the end reach the start, as they would when looping.
  const std::vector<float> dry = samples;
  const std::size_t n = samples.size();
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t i = 0; i < n; ++i) {
      // Reads back cyclically: with n = 10 and delay = 3, sample 1 takes from sample 8. Samples
      // already updated feed later ones, so echoes repeat and fade by the feedback factor.
      samples[i] = dry[i] + feedback * samples[(i + n - delay % n) % n];
    }
  }
}

std::vector<float> Sequencer::render_track(const Song& song, const Track& track, std::uint64_t seed) {
  int pattern_steps = 0;
  const std::vector<Event> events = parse(track.pattern, pattern_steps);
  if (song.steps % pattern_steps != 0) {
    throw std::invalid_argument("a pattern of " + std::to_string(pattern_steps) + " steps does not divide the " +
                                std::to_string(song.steps) + " steps of " + song.name);
  }
  const double step_seconds = static_cast<double>(song.samples_per_step) / sample_rate;
  std::vector<float> out(samples_of(song, song.steps), 0.0f);
  for (int repeat = 0; repeat < song.steps / pattern_steps; ++repeat) {
    for (const Event& e : events) {
      const std::size_t start = samples_of(song, repeat * pattern_steps + e.step);
      // Four steps of 0.125 s at a gate of 0.85 sound for 0.425 s.
      const auto length = static_cast<float>(e.steps * step_seconds * track.gate);
      for (const Voice& voice : track.instrument) {
        const auto delay = static_cast<std::size_t>(voice.delay * sample_rate);
        // A hit keeps the voice's own frequency and sustain, so neither its step count nor the
        // gate changes its sound.
        if (e.frequencies.empty()) {
          Synth::add(voice, out, start + delay, track.volume, seed++, true);
          continue;
        }
        for (float frequency : e.frequencies) {
          Voice note = voice;
          // A voice at 880 playing a 220 note sounds at 440, which preserves the intervals between
          // an instrument's voices.
          note.frequency = voice.frequency * frequency / 440.0f;
          // The attack counts towards the gated length; an attack longer than the note leaves no
          // sustain.
          note.sustain = std::max(0.0f, length - voice.attack);
          Synth::add(note, out, start + delay, track.volume, seed++, true);
        }
      }
    }
  }
  if (track.echo > 0.0f) {
    apply_echo(out, samples_of(song, track.echo_steps), track.echo);
  }
  return out;
}

std::vector<float> Sequencer::render(const Song& song) {
  std::vector<float> mix(samples_of(song, song.steps), 0.0f);
  std::uint64_t seed = 0x5eed;
  for (const Track& track : song.tracks) {
    const std::vector<float> part = render_track(song, track, seed);
    // The track advances its own copy of the seed, so adding notes to one track leaves the seeds
    // of the others alone.
    seed += 0x100000;
    for (std::size_t i = 0; i < mix.size(); ++i) mix[i] += part[i];
  }
  return mix;
}

}  // namespace assetgen
