#pragma once

#include <string>
#include <vector>

#include "synth.h"

namespace assetgen {

// One part of a song. The pattern is a list of tokens separated by spaces, one
// per event, each optionally followed by ":steps" (default 1):
//   "E5:4"        a note held for four steps
//   "A3+C4+E4:16" a chord
//   "x:2"         a hit that plays the instrument as it is (drums)
//   ".:4"         a rest
// A pattern shorter than the song repeats; "|" may separate bars for the reader.
struct Track {
  Patch instrument;  // pitched notes scale each voice's frequency as if it were tuned to A4
  std::string pattern;
  float volume = 1.0f;
  float gate = 0.85f;  // fraction of a note's steps that it sounds before its release
  float echo = 0.0f;   // feedback of a cyclic echo, 0 for none
  int echo_steps = 3;
};

struct Song {
  std::string name;
  int samples_per_step;  // tempo; a whole number keeps every note on its sample
  int steps;             // loop length
  std::vector<Track> tracks;
  float peak = 0.8f;
};

// Renders a song as a loop: notes that ring past the end continue at the start,
// so the file plays seamlessly when repeated.
class Sequencer {
 public:
  // Throws std::invalid_argument for a malformed pattern or one that does not fit the song.
  static std::vector<float> render(const Song& song);

 private:
  struct Event {
    int step;
    int steps;
    std::vector<float> frequencies;  // empty for a hit
  };
  static std::vector<Event> parse(const std::string& pattern, int& total_steps);
  static std::vector<float> render_track(const Song& song, const Track& track, std::uint64_t seed);
  static void apply_echo(std::vector<float>& samples, std::size_t delay, float feedback);
};

}  // namespace assetgen
