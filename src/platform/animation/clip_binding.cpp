/*
 * Resolves a clip's curves to the objects they drive, then writes the curves' values to those
 * objects whenever a pose is asked for. Bind replaces the list of targets and Apply walks it in
 * the order of the curves. Targets point into the clip's curves, so the clip must outlive the
 * binding or be replaced by another Bind first.
 */
#include "platform/animation/clip_binding.h"

#include <cstring>

#include "platform/animation/animation_clip.h"
#include "platform/objects/game_object.h"
#include "platform/ui/rect_transform.h"

namespace engine {

void ClipBinding::Bind(const AnimationClip* clip, GameObject& root) {
  // Clearing keeps the capacity, so binding within the reserved room does not allocate.
  targets_.clear();
  if (!clip) return;
  for (const AnimationCurve& curve : clip->Curves()) {
    GameObject* object = curve.path.empty() ? &root : root.FindByPath(curve.path);
    if (!object) continue;
    Ref<IAnimatedSprite> sprite;
    if (curve.property == AnimatedProperty::Color || curve.property == AnimatedProperty::Sprite) {
      IAnimatedSprite* found = object->GetComponent<IAnimatedSprite>();
      if (!found) continue;
      // The cast crosses from the interface to the component that implements it; the Ref is given
      // both.
      sprite = Ref<IAnimatedSprite>(dynamic_cast<Component*>(found), found);
    }
    Ref<RectTransform> rect;
    if (curve.property == AnimatedProperty::Position) rect = object->GetComponent<RectTransform>();
    const bool held = curve.values.size() == 1;
    targets_.push_back({.curve = &curve,
                        .property = curve.property,
                        .held = held,
                        .heldValue = held ? curve.values.front() : glm::vec4(0.0f),
                        .object = Ref<GameObject>(object),
                        .transform = &object->GetTransform(),
                        .sprite = sprite,
                        .rect = rect,
                        .turned = {}});
  }
}

void ClipBinding::TurnedAngle::TurnTo(float newDegrees) {
  // Compares bits: the initial NaN differs from every real angle, so the first one is always
  // computed, and 0 and -0 count as different.
  if (std::memcmp(&newDegrees, &degrees, sizeof degrees) == 0) return;
  degrees = newDegrees;
  rotation = QuaternionFromEulerDegrees({0.0f, 0.0f, degrees});
  normalized = glm::normalize(rotation);
}

glm::vec4 ClipBinding::ValueOf(const Target& target, float localTime) {
  return target.held ? target.heldValue : target.curve->ValueAt(localTime);
}

void ClipBinding::Apply(float localTime) {
  // By index: activating an object runs its hooks, which may play another state
  // and so rebind this, within the capacity already reserved.
  for (std::size_t i = 0; i < targets_.size(); ++i) {
    Target& target = targets_[i];
    GameObject* object = target.object.Get();
    // Checked before the transform is touched, as that is a raw pointer valid only while the
    // object lives.
    if (!object) continue;
    Transform& transform = *target.transform;
    switch (target.property) {
      case AnimatedProperty::Position: {
        const glm::vec4 value = ValueOf(target, localTime);
        if (RectTransform* rect = target.rect.Get()) rect->anchoredPosition = {value.x, value.y};
        // A held key leaves the part untouched: nothing below it is re-placed.
        else if (const glm::vec3& local = transform.LocalPosition(); local.x != value.x || local.y != value.y)
          transform.SetLocalPosition({value.x, value.y, local.z});
        break;
      }
      case AnimatedProperty::Rotation:
        target.turned.TurnTo(ValueOf(target, localTime).x);
        // Compared by the normalised copy, but set from the quaternion as computed.
        if (target.turned.normalized != transform.LocalRotation()) transform.SetLocalRotation(target.turned.rotation);
        break;
      case AnimatedProperty::Scale: {
        const glm::vec4 value = ValueOf(target, localTime);
        // Curves drive x and y only; z keeps its value.
        transform.SetLocalScale({value.x, value.y, transform.LocalScale().z});
        break;
      }
      case AnimatedProperty::Color:
        if (IAnimatedSprite* sprite = target.sprite.Get()) {
          const glm::vec4 value = ValueOf(target, localTime);
          sprite->SetColor({value.x, value.y, value.z, value.w});
        }
        break;
      case AnimatedProperty::Sprite:
        // Sprites are picked by key index, never blended.
        if (IAnimatedSprite* sprite = target.sprite.Get())
          sprite->SetSprite(target.curve->sprites[target.curve->KeyAt(localTime)]);
        break;
      case AnimatedProperty::Active:
        // Any value but 0 activates. Nothing may use `target` after this call, since the hooks it
        // runs can refill the list.
        object->SetActive(ValueOf(target, localTime).x != 0.0f);
        break;
    }
  }
}

}  // namespace engine
