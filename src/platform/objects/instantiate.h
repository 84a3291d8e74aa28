#pragma once

#include <memory>

#include "platform/objects/game_object.h"
#include "platform/scenes/template.h"

namespace engine {

// A deep copy of `original` that belongs to nobody yet and gets no hooks:
// components with their described fields, children, and references into the
// copied tree re-pointed at the copy. References outside the tree are kept.
std::unique_ptr<GameObject> CloneTree(const GameObject& original);

// A copy placed under `parent` (or as a root of the active scene), keeping the
// original's local position, rotation and scale. Its created and enabled hooks
// run during the call; its before-first-frame hook before its first update.
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject& Instantiate(const Template& original, Transform* parent = nullptr);

// The copy's component that matches `original`.
template <class T>
requires std::is_base_of_v<Component, T> T& Instantiate(const T& original, Transform* parent = nullptr) {
  const GameObject& source = original.GetGameObject();
  std::size_t index = 0;
  while (&source.ComponentAt(index) != &original) ++index;
  GameObject& copy = Instantiate(source, parent);
  return static_cast<T&>(copy.ComponentAt(index));
}

}  // namespace engine
