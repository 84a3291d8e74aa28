#include "platform/animation/animation_system.h"

#include <algorithm>

#include "platform/animation/animator.h"
#include "platform/objects/game_object.h"

namespace engine {

void AnimationSystem::Add(Animator& animator) { animators_.push_back(Ref<Animator>(&animator)); }

void AnimationSystem::Remove(Animator& animator) {
  // Only emptied: the step may be walking the list.
  for (Ref<Animator>& ref : animators_)
    if (ref == &animator) ref.Reset();
}

void AnimationSystem::Evaluate(float deltaTime) {
  const std::size_t count = animators_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Listed from its enabled hook to its disabled one, so listed is enabled and active.
    Animator* animator = animators_[i].Get();
    if (animator && !animator->IsBeingDestroyed()) animator->Evaluate(deltaTime);
  }
  std::erase_if(animators_, [](const Ref<Animator>& ref) { return !ref; });
}

}  // namespace engine
