#pragma once

#include "platform/animation/animated_sprite.h"
#include "platform/color.h"
#include "platform/objects/component.h"
#include "platform/resources/fields_fwd.h"

namespace engine {

class Sprite;

// Something a canvas draws in its element's rectangle. A raycast target catches
// pointers, so a panel in front blocks the controls behind it.
class Graphic : public Behaviour {
 public:
  Color color;
  bool raycastTarget = true;

  static void DescribeFields(Fields<Graphic>& f);
};

// A sprite (or a plain colour) stretched or sliced over the rectangle. Clips
// may animate both, as they do a sprite renderer's.
class Image : public Graphic, public IAnimatedSprite {
 public:
  const Sprite* sprite = nullptr;
  // Keep a sprite's borders unstretched (nine-slice).
  bool sliced = false;

  void SetColor(const Color& newColor) override { color = newColor; }
  void SetSprite(const Sprite* newSprite) override { sprite = newSprite; }

  static void DescribeFields(Fields<Image>& f);
};

}  // namespace engine
