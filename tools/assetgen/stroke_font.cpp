/*
 * Turns a string into one Shape made of line segments. text walks the characters, strokes_of looks
 * up each one's point string, and add_glyph decodes that string into segments scaled and shifted
 * to the letter's place. All letters share one segment list, which becomes a single shape at the
 * end.
 */
#include "stroke_font.h"

#include <array>
#include <cctype>
#include <vector>

namespace assetgen {
namespace {

// Each glyph sits on a 4 x 6 grid. Points are "xy" digit pairs; a polyline
// runs through its points and "|" starts the next one.
struct Glyph {
  char letter;
  const char* strokes;
};

// The count must equal the number of rows: a spare slot would hold letter 0 and a null strokes
// pointer. Rows count downwards from the top, so in 'A' the points 04 44 are the crossbar below
// the middle.
constexpr std::array<Glyph, 42> glyphs = {{
    {'A', "06 02 20 42 46 | 04 44"},
    {'B', "06 00 30 41 42 33 03 | 33 44 45 36 06"},
    {'C', "41 30 10 01 05 16 36 45"},
    {'D', "00 30 41 45 36 06 00"},
    {'E', "40 00 06 46 | 03 33"},
    {'F', "40 00 06 | 03 33"},
    {'G', "41 30 10 01 05 16 36 45 43 23"},
    {'H', "00 06 | 40 46 | 03 43"},
    {'I', "10 30 | 20 26 | 16 36"},
    {'J', "40 45 36 16 05"},
    {'K', "00 06 | 40 03 46"},
    {'L', "00 06 46"},
    {'M', "06 00 23 40 46"},
    {'N', "06 00 46 40"},
    {'O', "10 30 41 45 36 16 05 01 10"},
    {'P', "06 00 30 41 42 33 03"},
    {'Q', "10 30 41 45 36 16 05 01 10 | 24 46"},
    {'R', "06 00 30 41 42 33 03 | 23 46"},
    {'S', "41 30 10 01 02 13 33 44 45 36 16 05"},
    {'T', "00 40 | 20 26"},
    {'U', "00 05 16 36 45 40"},
    {'V', "00 26 40"},
    {'W', "00 16 23 36 40"},
    {'X', "00 46 | 40 06"},
    {'Y', "00 23 40 | 23 26"},
    {'Z', "00 40 06 46"},
    {'0', "10 30 41 45 36 16 05 01 10"},
    {'1', "11 20 26 | 16 36"},
    {'2', "01 10 30 41 42 06 46"},
    {'3', "01 10 30 41 42 33 13 | 33 44 45 36 16 05"},
    {'4', "36 30 04 44"},
    {'5', "40 00 02 32 43 45 36 06"},
    {'6', "40 20 02 05 16 36 45 43 32 03"},
    {'7', "00 40 16"},
    {'8', "10 30 41 42 33 13 02 01 10 | 13 04 05 16 36 45 44 33"},
    {'9', "43 13 02 01 10 30 41 46"},
    {'_', "06 46"},
    {'-', "13 33"},
    {'!', "20 24 | 26 26"},
    {'.', "26 26"},
    {':', "22 22 | 25 25"},
    {'/', "06 40"},
}};

constexpr float advance = 6.0f;  // grid units per letter, spacing included

const char* strokes_of(char c) {
  // toupper is undefined for negative values, which a plain char may hold, hence the cast.
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const Glyph& g : glyphs) {
    if (g.letter == upper) return g.strokes;
  }
  return "";  // spaces and anything unknown leave a gap
}

// The first point of a polyline adds a zero-length segment and each later one a segment from the
// point before. "00 40 | 20 26" therefore gives four segments, two of them zero-length.
void add_glyph(std::vector<Segment>& out, const char* strokes, Vec2 origin, float unit) {
  bool have_previous = false;
  Vec2 previous{};
  for (const char* p = strokes; *p != '\0'; ++p) {
    if (*p == '|') {
      have_previous = false;
    } else if (std::isdigit(static_cast<unsigned char>(*p)) && std::isdigit(static_cast<unsigned char>(p[1]))) {
      const Vec2 point = origin + Vec2{static_cast<float>(p[0] - '0'), static_cast<float>(p[1] - '0')} * unit;
      out.push_back({have_previous ? previous : point, point});
      previous = point;
      have_previous = true;
      ++p;
    }
  }
}

}  // namespace

Shape StrokeFont::text(std::string_view text, Vec2 top_left, float height, float stroke_fraction) {
  const float unit = height / 6.0f;
  std::vector<Segment> segments;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The offset comes from the index, so a gap character still takes up its place.
    add_glyph(segments, strokes_of(text[i]), top_left + Vec2{advance * unit * static_cast<float>(i), 0}, unit);
  }
  // Reached for text that is empty or all gaps: the shape is far from every point and its box has
  // no area.
  if (segments.empty()) return Shape([](Vec2) { return 1e9f; }, Box{top_left.x, top_left.y, top_left.x, top_left.y});
  return strokes(std::move(segments), height * stroke_fraction * 0.5f);
}

float StrokeFont::width(std::string_view text, float height) {
  if (text.empty()) return 0.0f;
  // Takes off the two units of spacing after the last letter: three letters at height 12 are (18 -
  // 2) * 2 = 32 wide. Empty text is handled first, as the formula would go negative.
  return (advance * static_cast<float>(text.size()) - 2.0f) * height / 6.0f;
}

}  // namespace assetgen
