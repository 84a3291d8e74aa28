#pragma once

#include <limits>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/animation/animated_sprite.h"
#include "platform/animation/animation_curve.h"
#include "platform/objects/object.h"

namespace engine {

class AnimationClip;
class GameObject;
class RectTransform;
class Transform;

// A clip's curves tied to the objects they drive below one animated object.
// Paths resolve when the clip is bound (when its state is entered); a target
// missing then, or destroyed since, is skipped, as is a colour or sprite curve
// whose target has no IAnimatedSprite. A UI element's position is its anchored
// position, which is what its layout reads.
class ClipBinding {
 public:
  // Null: nothing to pose.
  void Bind(const AnimationClip* clip, GameObject& root);
  // Room for a clip of this many curves, so that entering a state in play
  // does not allocate.
  void Reserve(std::size_t curves) { targets_.reserve(curves); }
  // Poses the targets as the clip is at `localTime` seconds.
  void Apply(float localTime);

 private:
  // A rotation curve's last angle with its quaternion as set and normalised:
  // most hold one angle for a whole state, so the trigonometry runs when it moves.
  struct TurnedAngle {
    float degrees = std::numeric_limits<float>::quiet_NaN();  // none yet
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat normalized{1.0f, 0.0f, 0.0f, 0.0f};

    void TurnTo(float newDegrees);
  };
  struct Target {
    const AnimationCurve* curve;
    AnimatedProperty property;
    // A curve of one key holds its value the whole clip: kept here with the
    // property, so that posing a held part reads neither the curve nor its keys.
    bool held;
    glm::vec4 heldValue;
    Ref<GameObject> object;
    // The object's own, alive as long as it is: read without the object.
    Transform* transform;
    Ref<IAnimatedSprite> sprite;
    Ref<RectTransform> rect;
    TurnedAngle turned;
  };

  // The curve's value at `localTime`.
  static glm::vec4 ValueOf(const Target& target, float localTime);

  std::vector<Target> targets_;
};

}  // namespace engine
