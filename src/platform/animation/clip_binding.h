#pragma once

#include <vector>

#include "platform/animation/animated_sprite.h"
#include "platform/object.h"

namespace engine {

class AnimationClip;
struct AnimationCurve;
class GameObject;
class RectTransform;

// A clip's curves tied to the objects they drive below one animated object.
// Paths resolve when the clip is bound (when its state is entered); a target
// missing then, or destroyed since, is skipped, as is a colour or sprite curve
// whose target has no IAnimatedSprite. A UI element's position is its anchored
// position, which is what its layout reads.
class ClipBinding {
 public:
  // Null: nothing to pose.
  void Bind(const AnimationClip* clip, GameObject& root);
  // Poses the targets as the clip is at `localTime` seconds.
  void Apply(float localTime) const;

 private:
  struct Target {
    const AnimationCurve* curve;
    Ref<GameObject> object;
    Ref<IAnimatedSprite> sprite;
    Ref<RectTransform> rect;
  };
  std::vector<Target> targets_;
};

}  // namespace engine
