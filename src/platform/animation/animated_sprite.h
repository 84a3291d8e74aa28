#pragma once

#include "platform/color.h"

namespace engine {

class Sprite;

// What the "color" and "sprite" curves of a clip drive on their target object:
// the sprite renderer implements it, so animation needs nothing of rendering.
// Both are called in every frame the clip poses the object, usually with the
// value of the frame before.
class IAnimatedSprite {
 public:
  virtual ~IAnimatedSprite() = default;
  virtual void SetColor(const Color& color) = 0;
  virtual void SetSprite(const Sprite* sprite) = 0;
};

}  // namespace engine
