#pragma once

#include <string>

#include "platform/resources/fields_fwd.h"
#include "platform/ui/graphic.h"

namespace engine {

enum class TextAlignment : std::int32_t {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// A line of text in its element's rectangle. The font is DejaVu Sans unless a
// font file of the content is named; the size is in canvas units.
class Text : public Graphic {
 public:
  std::string text;
  float fontSize = 36.0f;
  TextAlignment alignment = TextAlignment::MiddleCenter;
  std::string font;  // a .ttf path under the content folder; empty: the default font

  Text() { raycastTarget = false; }

  static void DescribeFields(Fields<Text>& f);
};

}  // namespace engine
