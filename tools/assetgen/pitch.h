#pragma once

#include <string>
#include <string_view>

namespace assetgen {

// "A4" -> 440 Hz; sharps with '#', flats with 'b' ("C#5", "Bb3").
// Throws std::invalid_argument for anything else.
float note_frequency(std::string_view name);
// MIDI-style number of a note name, C4 = 60.
int note_number(std::string_view name);
float frequency_of(int note_number);
// The inverse of note_number, spelled with sharps.
std::string note_name(int note_number);

}  // namespace assetgen
