/*
 * Builds the three songs as data: a tempo, a length in steps and a list of parts, each pairing an
 * instrument patch with a pattern string. Bass, pad and arpeggio parts are generated by
 * over_chords from the song's chord list, while melodies and drums are written out by hand.
 * Changing a chord therefore moves the accompaniment but not the melody, and adding or removing
 * one also means changing the melody and the song's step count.
 */
#include "music_catalogue.h"

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "pitch.h"

namespace assetgen {
namespace {

// Chord symbols as the songs are written: root, optional sharp or flat, "m" for minor, "7" for a seventh.
struct Chord {
  int root;  // semitone above C
  bool minor;
  bool seventh;
};

// Borrows note_number for the letter: "A" becomes "A4", 69, and minus 60 leaves 9. A letter
// outside A to G, or an empty symbol, makes note_number throw. The optional marks are then
// consumed strictly in order, so "Am7" parses and "A7m" does not.
Chord parse_chord(const std::string& symbol) {
  const int base = note_number(symbol.substr(0, 1) + "4") - 60;
  std::size_t at = 1;
  int root = base;
  if (at < symbol.size() && (symbol[at] == '#' || symbol[at] == 'b')) root += symbol[at++] == '#' ? 1 : -1;
  // Folds roots that an accidental pushed out of the octave back into 0..11: Cb gives -1 and
  // becomes 11, B# gives 12 and becomes 0.
  Chord chord{(root + 12) % 12, false, false};
  if (at < symbol.size() && symbol[at] == 'm') chord.minor = (++at, true);
  if (at < symbol.size() && symbol[at] == '7') chord.seventh = (++at, true);
  // Leftover characters mean an unsupported symbol such as "Csus"; failing here keeps it from
  // being played as a plain C.
  if (at != symbol.size()) throw std::invalid_argument("bad chord '" + symbol + "'");
  return chord;
}

// Scale degree in a chord: 1 root, 3 third, 5 fifth, 7 seventh (the octave when
// the chord has none), 8, 10 and 12 an octave higher.
int degree_offset(const Chord& chord, int degree) {
  // Degrees from 8 up are reduced by 7 and raised by 12 semitones, so 10 is handled as the third:
  // 12 + 3 = 15 in a minor chord, 16 in a major one. Degrees that reduce to 2, 4 or 6 throw.
  const int octave = degree >= 8 ? 12 : 0;
  switch (degree - (degree >= 8 ? 7 : 0)) {
    case 1:
      return octave;
    case 3:
      return octave + (chord.minor ? 3 : 4);
    case 5:
      return octave + 7;
    case 7:
      return octave + (chord.seventh ? 10 : 12);
    default:
      throw std::invalid_argument("bad chord degree " + std::to_string(degree));
  }
}

// Writes a chord-following part: `shape` is one bar in pattern notation with
// chord degrees instead of notes ("1+3+5:16", "1:2 8:2"), played over each
// chord of the progression from the given octave.
std::string over_chords(const std::vector<std::string>& progression, int octave, const std::string& shape) {
  std::string part;
  for (const std::string& symbol : progression) {
    const Chord chord = parse_chord(symbol);
    // Same numbering as note_number, where C4 is 60: Am at octave 2 gives 3 * 12 + 9 = 45, which
    // is A2. Roots always count up from the C of that octave, so a progression from C to B jumps
    // up eleven semitones rather than down one.
    const int root = (octave + 1) * 12 + chord.root;
    std::istringstream tokens(shape);
    std::string token;
    while (tokens >> token) {
      const std::size_t colon = token.find(':');
      const std::string what = token.substr(0, colon);
      // Keeps the colon, so the length can be appended unchanged; a token without one stays
      // without one.
      const std::string length = colon == std::string::npos ? "" : token.substr(colon);
      // Rests and drum hits have no pitch and pass through; std::stoi below would throw on them.
      if (what == "." || what == "x") {
        part += what + length + " ";
        continue;
      }
      std::string notes;
      std::size_t start = 0;
      while (start <= what.size()) {
        // The clamp to the end of the token lets the last degree take the same path as the others.
        // For "1+3+5" start runs 0, 2, 4 and then 6, which is past the size of 5 and ends the
        // loop. Over Am at octave 3 the result is "A3+C4+E4".
        const std::size_t plus = std::min(what.find('+', start), what.size());
        const int degree = std::stoi(what.substr(start, plus - start));
        if (!notes.empty()) notes += '+';
        notes += note_name(root + degree_offset(chord, degree));
        start = plus + 1;
      }
      part += notes + length + " ";
    }
    // One bar per chord, so a progression of 12 chords yields 12 bars, provided the shape itself
    // adds up to 16 steps.
    part += "| ";
  }
  return part;
}

// Instruments. Frequencies are the A4 tuning; notes scale them.
const Patch kick = {{.wave = Wave::sine,
                     .frequency = 150,
                     .slide = -6.0f,
                     .min_frequency = 45,
                     .attack = 0.001f,
                     .sustain = 0.03f,
                     .decay = 0.22f,
                     .punch = 0.8f}};
// Two layers: filtered noise for the rattle and a short falling triangle for the body. As in the
// other patches, designated initialisers must follow the order in which the fields are declared,
// or the code does not compile.
const Patch snare = {{.wave = Wave::noise,
                      .frequency = 30000,
                      .attack = 0.001f,
                      .sustain = 0.02f,
                      .decay = 0.16f,
                      .lowpass = 7000,
                      .highpass = 900,
                      .volume = 0.8f},
                     {.wave = Wave::triangle,
                      .frequency = 190,
                      .slide = -2.0f,
                      .attack = 0.001f,
                      .sustain = 0.01f,
                      .decay = 0.08f,
                      .volume = 0.6f}};
const Patch hat = {{.wave = Wave::noise,
                    .frequency = 44100,
                    .attack = 0.001f,
                    .sustain = 0.005f,
                    .decay = 0.04f,
                    .highpass = 7000,
                    .volume = 0.5f}};
const Patch soft_kick = {{.wave = Wave::sine,
                          .frequency = 110,
                          .slide = -4.0f,
                          .min_frequency = 45,
                          .attack = 0.003f,
                          .sustain = 0.02f,
                          .decay = 0.25f}};
const Patch rim = {{.wave = Wave::noise,
                    .frequency = 20000,
                    .attack = 0.001f,
                    .sustain = 0.004f,
                    .decay = 0.05f,
                    .lowpass = 4000,
                    .highpass = 1500,
                    .volume = 0.6f}};
const Patch saw_bass = {{.wave = Wave::saw,
                         .frequency = 440,
                         .attack = 0.004f,
                         .decay = 0.06f,
                         .lowpass = 900,
                         .lowpass_sweep = -1.5f,
                         .resonance = 0.35f}};
// The sine layer sits at half the tuning frequency, so it sounds an octave below the written note.
const Patch round_bass = {{.wave = Wave::triangle, .frequency = 440, .attack = 0.01f, .decay = 0.15f},
                          {.wave = Wave::sine, .frequency = 220, .attack = 0.01f, .decay = 0.15f, .volume = 0.6f}};
const Patch pluck = {{.wave = Wave::square,
                      .frequency = 440,
                      .duty = 0.25f,
                      .attack = 0.002f,
                      .decay = 0.12f,
                      .lowpass = 3200,
                      .lowpass_sweep = -3.0f,
                      .volume = 0.6f}};
// The second layer is at four times 440, two octaves up, and decays sooner, leaving the plain sine
// to ring on.
const Patch bell = {{.wave = Wave::sine, .frequency = 440, .attack = 0.003f, .decay = 0.4f},
                    {.wave = Wave::sine, .frequency = 1760, .attack = 0.001f, .decay = 0.12f, .volume = 0.25f}};
// The two saws differ by 1.5 Hz at A4, which makes them beat slowly against each other. The attack
// is far longer than in the other patches, so this one suits held chords, not short notes.
const Patch pad = {
    {.wave = Wave::saw,
     .frequency = 440,
     .vibrato_depth = 0.08f,
     .vibrato_rate = 4,
     .attack = 0.35f,
     .decay = 0.5f,
     .lowpass = 1100,
     .volume = 0.45f},
    {.wave = Wave::saw, .frequency = 441.5f, .attack = 0.35f, .decay = 0.5f, .lowpass = 900, .volume = 0.35f}};
const Patch square_lead = {{.wave = Wave::square,
                            .frequency = 440,
                            .duty = 0.5f,
                            .duty_sweep = -0.6f,
                            .vibrato_depth = 0.15f,
                            .vibrato_rate = 5.5f,
                            .attack = 0.01f,
                            .decay = 0.12f,
                            .lowpass = 4500}};
const Patch flute_lead = {{.wave = Wave::triangle,
                           .frequency = 440,
                           .vibrato_depth = 0.2f,
                           .vibrato_rate = 5,
                           .attack = 0.04f,
                           .decay = 0.25f},
                          {.wave = Wave::square,
                           .frequency = 440,
                           .duty = 0.15f,
                           .attack = 0.04f,
                           .decay = 0.2f,
                           .lowpass = 2000,
                           .volume = 0.15f}};
// The square layer doubles the lead an octave below at lower volume.
const Patch saw_lead = {{.wave = Wave::saw,
                         .frequency = 440,
                         .vibrato_depth = 0.18f,
                         .vibrato_rate = 6,
                         .attack = 0.005f,
                         .decay = 0.1f,
                         .lowpass = 3800,
                         .resonance = 0.25f},
                        {.wave = Wave::square,
                         .frequency = 440.0f * 0.5f,
                         .duty = 0.5f,
                         .attack = 0.005f,
                         .decay = 0.1f,
                         .lowpass = 2500,
                         .volume = 0.35f}};

// 44100 * 60 / (4 * bpm), whole numbers: 105, 140 and 147 beats a minute.
constexpr int step_105_bpm = 6300;
// A step is a quarter of a beat and lasts a whole number of samples, so 256 steps take exactly
// 1,209,600 samples with no rounding to build up. A new tempo should divide 661,500 evenly; 120
// would give 5512.5.
constexpr int step_140_bpm = 4725;
constexpr int step_147_bpm = 4500;

// Twelve bars of 16 steps, one per entry in the chord list; the melody spells out the same twelve
// bars. The drum patterns hold one bar or less.
Song menu_theme() {
  const std::vector<std::string> chords = {"Am", "F", "C", "G", "Am", "F", "G", "E", "F", "G", "Am", "Am"};
  const std::string melody =
      "E5:8 C5:4 D5:4 | C5:6 A4:2 C5:4 F5:4 | E5:8 G5:4 E5:4 | D5:12 .:4 | "
      "E5:4 A5:4 G5:4 E5:4 | F5:6 E5:2 C5:4 A4:4 | B4:4 D5:4 G5:4 F5:4 | E5:8 G#4:8 | "
      "A4:4 C5:4 F5:6 E5:2 | D5:4 B4:4 G4:4 B4:4 | C5:4 E5:4 A5:8 | A4:12 .:4";
  return {"menu_theme",
          step_105_bpm,
          12 * 16,
          {
              {pad, over_chords(chords, 3, "1+3+5:16"), 0.5f, 1.0f},
              {round_bass, over_chords(chords, 2, "1:6 1:2 5:4 8:4"), 0.7f, 0.9f},
              {bell, over_chords(chords, 4, "1:2 5:2 8:2 5:2 10:2 5:2 8:2 5:2"), 0.22f, 0.6f, 0.3f, 3},
              {flute_lead, melody, 0.45f, 0.92f, 0.35f, 6},
              {soft_kick, "x:8 x:6 x:2", 0.5f},
              {rim, ".:4 x:4 .:4 x:4", 0.3f},
              {hat, ".:2 x:2", 0.25f},
          },
          0.75f};
}

// Sixteen bars in E minor. The B chords are major, and the melody's D#5 over them is their third;
// making them Bm would clash with it.
Song level_theme1() {
  const std::vector<std::string> chords = {"Em", "Em", "C", "D", "Em", "Em", "C", "D",
                                           "Am", "C",  "D", "B", "Em", "C",  "D", "B"};
  const std::string melody =
      "B4:2 E5:2 G5:2 E5:2 B5:4 A5:2 G5:2 | F#5:4 G5:2 F#5:2 E5:4 .:4 | "
      "E5:2 G5:2 C6:4 B5:2 G5:2 E5:4 | D5:2 F#5:2 A5:4 G5:2 F#5:2 D5:4 | "
      "B4:2 E5:2 G5:2 E5:2 B5:4 D6:2 B5:2 | A5:4 G5:2 F#5:2 E5:8 | "
      "C6:4 B5:4 G5:4 E5:4 | F#5:4 A5:4 D6:8 | "
      "A5:6 G5:2 E5:4 C5:4 | E5:6 G5:2 C6:8 | D6:4 C6:2 B5:2 A5:4 F#5:4 | D#5:4 F#5:4 B5:8 | "
      "E6:4 D6:2 B5:2 G5:4 E5:4 | G5:4 E5:2 C5:2 E5:8 | F#5:2 G5:2 A5:4 D6:4 A5:4 | B5:4 A5:2 F#5:2 D#5:8";
  return {"level_theme1",
          step_140_bpm,
          16 * 16,
          {
              {saw_bass, over_chords(chords, 2, "1:2 1:2 8:2 1:2 1:2 1:2 8:2 5:2"), 0.75f, 0.7f},
              {pluck, over_chords(chords, 4, "1 5 8 5 10 8 5 8 1 5 8 5 10 8 5 8"), 0.3f, 0.6f, 0.25f, 3},
              {square_lead, melody, 0.4f, 0.85f, 0.3f, 3},
              {kick, "x:4 x:4 x:4 x:2 x:2", 0.9f},
              {snare, ".:4 x:4 .:4 x:4", 0.6f},
              {hat, "x:2 x:1 x:1", 0.3f},
          },
          0.8f};
}

// Sixteen bars in D minor. The chords say Bb where the melody says A#, which is the same note
// number, and over_chords spells its output with sharps as well.
Song level_theme2() {
  const std::vector<std::string> chords = {"Dm", "Bb", "C", "A",  "Dm", "Bb", "Gm", "A",
                                           "Dm", "F",  "C", "Bb", "Gm", "Bb", "A",  "A7"};
  const std::string melody =
      "D5:2 F5:2 A5:2 D6:4 C6:2 A5:4 | A#5:4 A5:2 G5:2 F5:4 D5:4 | E5:2 G5:2 C6:4 A#5:2 A5:2 G5:4 | "
      "A5:8 C#6:4 E6:4 | D6:4 A5:2 F5:2 D5:4 F5:4 | F5:2 A#5:2 D6:4 C6:2 A#5:2 A5:4 | G5:4 A#5:4 D6:4 G5:4 | "
      "E5:4 C#5:4 A4:8 | .:4 A5:2 A5:2 D6:2 A5:2 F5:4 | .:4 C6:2 C6:2 F6:2 C6:2 A5:4 | G5:4 E5:4 C5:4 E5:4 | "
      "F5:4 D5:4 A#4:4 D5:4 | G5:2 A#5:2 D6:4 G5:2 A#5:2 D6:4 | F5:2 A#5:2 D6:4 F6:8 | E6:4 C#6:4 A5:4 E5:4 | "
      "C#5:4 E5:4 A5:8";
  // Only the bass shape uses degree 7. It plays the octave over plain chords and a real seventh,
  // G3, over the closing A7; the pad and pluck treat A7 exactly like A.
  return {"level_theme2",
          step_147_bpm,
          16 * 16,
          {
              {saw_bass, over_chords(chords, 2, "1:2 1 1 8:2 1 1 1:2 1 1 5:2 7:2"), 0.75f, 0.65f},
              {pad, over_chords(chords, 3, "1+3+5:16"), 0.35f, 1.0f},
              {pluck, over_chords(chords, 4, "1 3 5 8 5 3 1 3 5 8 10 8 5 3 5 8"), 0.25f, 0.6f},
              {saw_lead, melody, 0.35f, 0.85f, 0.3f, 3},
              {kick, "x:3 x:3 x:2 x:4 x:2 x:2", 0.9f},
              {snare, ".:4 x:4 .:4 x:3 x:1", 0.6f},
              {hat, "x", 0.22f},
          },
          0.8f};
}

}  // namespace

std::vector<Song> music_catalogue() { return {menu_theme(), level_theme1(), level_theme2()}; }

}  // namespace assetgen
