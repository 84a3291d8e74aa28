/*
 * Takes ownership of an object tree as a parentless root, telling it its scene before storing it.
 */
#include "platform/scenes/scene.h"

namespace engine {

GameObject& Scene::AddRoot(std::unique_ptr<GameObject> object) {
  GameObject& result = *object;
  object->parent_ = nullptr;
  object->ParentChanged();
  object->SetSceneInTree(this);
  roots_.push_back(std::move(object));
  return result;
}

}  // namespace engine
