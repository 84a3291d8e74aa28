#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Sprite;

// What a curve drives on its target object. Position and scale are the local
// x and y (z is left alone), rotation the local angle about z in degrees,
// colour and sprite go to the object's IAnimatedSprite.
enum class AnimatedProperty { Position, Rotation, Scale, Color, Sprite, Active };

// Keys of one property of one object of a clip's tree, sorted by time.
// Numbers interpolate linearly between keys and hold the end values outside
// them; the active flag and the sprite step: each key holds until the next.
struct AnimationCurve {
  std::string path;  // below the animated object, "Body/LeftLeg"; empty for the object itself
  AnimatedProperty property = AnimatedProperty::Position;
  std::vector<float> times;
  std::vector<glm::vec4> values;       // numbers, colours as r, g, b, a; the active flag as 0 or 1
  std::vector<const Sprite*> sprites;  // the sprite property's keys

  bool IsStepped() const { return property == AnimatedProperty::Active || property == AnimatedProperty::Sprite; }
  // The last key at or before `time`; the first key before it.
  std::size_t KeyAt(float time) const;
  glm::vec4 ValueAt(float time) const;
};

}  // namespace engine
