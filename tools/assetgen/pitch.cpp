/*
 * Converts between note names, semitone numbers and frequencies, with the number as the common
 * form that the other conversions pass through.
 */
#include "pitch.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "stable_math.h"

namespace assetgen {

int note_number(std::string_view name) {
  static constexpr int offsets[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G')
    throw std::invalid_argument("bad note name '" + std::string(name) + "'");
  int semitone = offsets[name[0] - 'A'];
  std::size_t at = 1;
  if (name[at] == '#') {
    ++semitone;
    ++at;
  } else if (name[at] == 'b') {
    --semitone;
    ++at;
  }
  // The length test comes first, so "C#", which has no octave digit, is rejected before name[at]
  // would read past its end.
  if (at + 1 != name.size() || name[at] < '0' || name[at] > '9') {
    throw std::invalid_argument("bad note name '" + std::string(name) + "'");
  }
  // Accidentals may cross the octave: Cb4 is 60 - 1 = 59, the same as B3.
  return (name[at] - '0' + 1) * 12 + semitone;
}

float frequency_of(int number) { return 440.0f * stable::exp2(static_cast<float>(number - 69) / 12.0f); }

std::string note_name(int number) {
  static constexpr const char* names[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
  return names[number % 12] + std::to_string(number / 12 - 1);
}

float note_frequency(std::string_view name) { return frequency_of(note_number(name)); }

}  // namespace assetgen
