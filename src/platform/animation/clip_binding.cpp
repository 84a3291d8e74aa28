#include "platform/animation/clip_binding.h"

#include <cstring>

#include "platform/animation/animation_clip.h"
#include "platform/objects/game_object.h"
#include "platform/ui/rect_transform.h"

namespace engine {

void ClipBinding::Bind(const AnimationClip* clip, GameObject& root) {
  targets_.clear();
  if (!clip) return;
  for (const AnimationCurve& curve : clip->Curves()) {
    GameObject* object = curve.path.empty() ? &root : root.FindByPath(curve.path);
    if (!object) continue;
    Ref<IAnimatedSprite> sprite;
    if (curve.property == AnimatedProperty::Color || curve.property == AnimatedProperty::Sprite) {
      IAnimatedSprite* found = object->GetComponent<IAnimatedSprite>();
      if (!found) continue;
      sprite = Ref<IAnimatedSprite>(dynamic_cast<Component*>(found), found);
    }
    Ref<RectTransform> rect;
    if (curve.property == AnimatedProperty::Position) rect = object->GetComponent<RectTransform>();
    targets_.push_back({&curve, Ref<GameObject>(object), &object->GetTransform(), sprite, rect, {}});
  }
}

void ClipBinding::TurnedAngle::TurnTo(float newDegrees) {
  if (std::memcmp(&newDegrees, &degrees, sizeof degrees) == 0) return;
  degrees = newDegrees;
  rotation = QuaternionFromEulerDegrees({0.0f, 0.0f, degrees});
  normalized = glm::normalize(rotation);
}

void ClipBinding::Apply(float localTime) {
  // By index: activating an object runs its hooks, which may play another state
  // and so rebind this, within the capacity already reserved.
  for (std::size_t i = 0; i < targets_.size(); ++i) {
    Target& target = targets_[i];
    GameObject* object = target.object.Get();
    if (!object) continue;
    const AnimationCurve& curve = *target.curve;
    Transform& transform = *target.transform;
    switch (curve.property) {
      case AnimatedProperty::Position: {
        const glm::vec4 value = curve.ValueAt(localTime);
        if (RectTransform* rect = target.rect.Get()) rect->anchoredPosition = {value.x, value.y};
        // A held key leaves the part untouched: nothing below it is re-placed.
        else if (const glm::vec3& local = transform.LocalPosition(); local.x != value.x || local.y != value.y)
          transform.SetLocalPosition({value.x, value.y, local.z});
        break;
      }
      case AnimatedProperty::Rotation:
        target.turned.TurnTo(curve.ValueAt(localTime).x);
        if (target.turned.normalized != transform.LocalRotation()) transform.SetLocalRotation(target.turned.rotation);
        break;
      case AnimatedProperty::Scale: {
        const glm::vec4 value = curve.ValueAt(localTime);
        transform.SetLocalScale({value.x, value.y, transform.LocalScale().z});
        break;
      }
      case AnimatedProperty::Color:
        if (IAnimatedSprite* sprite = target.sprite.Get()) {
          const glm::vec4 value = curve.ValueAt(localTime);
          sprite->SetColor({value.x, value.y, value.z, value.w});
        }
        break;
      case AnimatedProperty::Sprite:
        if (IAnimatedSprite* sprite = target.sprite.Get()) sprite->SetSprite(curve.sprites[curve.KeyAt(localTime)]);
        break;
      case AnimatedProperty::Active:
        object->SetActive(curve.ValueAt(localTime).x != 0.0f);
        break;
    }
  }
}

}  // namespace engine
