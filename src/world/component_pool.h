#pragma once

#include <vector>

#include <fmt/format.h>

#include "platform/log.h"
#include "platform/objects/component.h"
#include "platform/objects/game_object.h"
#include "platform/objects/instantiate.h"
#include "platform/objects/object.h"
#include "platform/objects/transform.h"
#include "platform/resources/type_registry.h"
#include "platform/scenes/template.h"

namespace game {

// Copies of one template kept under an owner object, so that effects and
// projectiles shown in quick succession reuse objects instead of creating them.
// A copy is free while it is inactive. The pool grows when it runs dry and never
// shrinks; the copies belong to the owner's object and die with it.
template <class T>
class ComponentPool {
 public:
  ComponentPool() = default;
  // A template without a T on its root cannot feed the pool: it stays empty.
  ComponentPool(const engine::Template* source, engine::Transform& owner)
      : source_(source && source->Root().template GetComponent<T>() ? source : nullptr), owner_(&owner) {}

  bool HasTemplate() const { return source_ != nullptr; }

  void Fill(int count) {
    for (int i = 0; i < count; ++i) AddCopy();
  }

  // The free copy nearest the end of the list, else a new one; nullptr only
  // without a template. What it returns is always inactive, a new copy too, so
  // the caller can place it before activating it: a particle effect emits its
  // burst where its object stands when it is activated.
  T* Take() {
    T* free = nullptr;
    for (const engine::Ref<T>& item : items_)
      if (item && !item->GetGameObject().ActiveSelf()) free = item.Get();
    return free ? free : AddCopy();
  }

  const std::vector<engine::Ref<T>>& Items() const { return items_; }

 private:
  T* AddCopy() {
    if (!source_) return nullptr;
    engine::GameObject& copy = engine::Instantiate(*source_, owner_);
    copy.SetActive(false);
    T* component = copy.template GetComponent<T>();
    items_.push_back(engine::Ref<T>(component));
    return component;
  }

  const engine::Template* source_ = nullptr;
  engine::Transform* owner_ = nullptr;
  std::vector<engine::Ref<T>> items_;
};

// `count` copies of the template that the ResourceSettings field `templateName`
// names, under `owner`'s object. A missing template, or one without a T on its
// root, is reported once, saying what the player will miss (`consequence`).
template <class T>
ComponentPool<T> BuildPool(engine::Component& owner, const engine::Template* source, const char* templateName,
                           int count, const char* consequence) {
  ComponentPool<T> pool(source, owner.GetTransform());
  if (!pool.HasTemplate())
    engine::Log::Error(fmt::format("{}: ResourceSettings' {} is missing or has no {} on its root; {}",
                                   engine::TypeRegistry::Instance().Find(typeid(owner))->Name(), templateName,
                                   engine::TypeRegistry::Instance().Find(typeid(T))->Name(), consequence),
                       &owner);
  pool.Fill(count);
  return pool;
}

}  // namespace game
