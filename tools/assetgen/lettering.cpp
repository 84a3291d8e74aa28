/*
 * Measures a line of text to centre it, then paints it back to front as shadow, outline and fill.
 */
#include "lettering.h"

#include "stroke_font.h"

namespace assetgen {

void draw_centered_text(Canvas& c, std::string_view text, float centre_x, float top, float height, Colour fill) {
  const float width = StrokeFont::width(text, height);
  const Shape letters = StrokeFont::text(text, {centre_x - width * 0.5f, top}, height, 0.2f);
  // Offsets scale with the height: at 100 the shadow grows by 9 and drops by 8, showing 10 pixels
  // below the outline's 7.
  c.fill(letters.grown(height * 0.09f).translated({0, height * 0.08f}), palette::ink);
  c.fill(letters.grown(height * 0.07f), palette::ink);
  c.fill(letters, fill);
}

}  // namespace assetgen
