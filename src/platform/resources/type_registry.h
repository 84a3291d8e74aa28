#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/objects/component.h"
#include "platform/objects/frame_hooks.h"
#include "platform/objects/game_object.h"
#include "platform/resources/fields.h"

namespace engine {

// A type that files can name: a component or an asset.
class TypeInfo {
 public:
  enum class Kind { Component, Asset };

  const std::string& Name() const { return name_; }
  Kind GetKind() const { return kind_; }
  std::type_index Type() const { return type_; }
  const TypeInfo* Base() const;
  bool IsA(const TypeInfo& other) const;
  // Abstract bases describe fields but cannot be placed in files.
  bool IsCreatable() const { return static_cast<bool>(create_); }
  std::unique_ptr<Object> Create() const { return create_(); }
  // Base fields first.
  std::vector<const FieldInfo*> AllFields() const;
  void CopyFields(const Object& from, Object& to, const CloneContext& context) const;
  // This type's or a base's; null when none has that name.
  const EventFunctionInfo* FindEventFunction(std::string_view name) const;

 private:
  friend class TypeRegistry;
  TypeInfo(std::string name, Kind kind, std::type_index type, std::type_index base,
           std::function<std::unique_ptr<Object>()> create, std::vector<FieldInfo> fields,
           std::vector<EventFunctionInfo> eventFunctions)
      : name_(std::move(name)),
        kind_(kind),
        type_(type),
        base_(base),
        create_(std::move(create)),
        fields_(std::move(fields)),
        eventFunctions_(std::move(eventFunctions)) {}

  std::string name_;
  Kind kind_;
  std::type_index type_;
  std::type_index base_;
  std::function<std::unique_ptr<Object>()> create_;
  std::vector<FieldInfo> fields_;
  std::vector<EventFunctionInfo> eventFunctions_;
};

// The name-to-type registry. Types register once, at program start, from their
// own source file; a second registration of a name is refused.
class TypeRegistry {
 public:
  static TypeRegistry& Instance();

  bool Register(std::string name, TypeInfo::Kind kind, std::type_index type, std::type_index base,
                std::function<std::unique_ptr<Object>()> create, std::vector<FieldInfo> fields,
                std::vector<EventFunctionInfo> eventFunctions = {});
  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Find(std::type_index type) const;
  const TypeInfo* Of(const Object& object) const { return Find(typeid(object)); }
  // In registration order.
  const std::vector<std::unique_ptr<TypeInfo>>& Types() const { return types_; }

 private:
  std::vector<std::unique_ptr<TypeInfo>> types_;
  std::unordered_map<std::string, TypeInfo*> byName_;
  std::unordered_map<std::type_index, TypeInfo*> byType_;
};

// In a component's source file:
//   [[maybe_unused]] const bool registered = RegisterComponent<Door>("Door");
template <class T>
std::function<std::unique_ptr<Object>()> FactoryOf() {
  if constexpr (std::is_abstract_v<T>)
    return {};
  else if constexpr (std::is_base_of_v<Component, T>)
    return [] { return MakeComponent<T>(); };
  else
    return [] { return std::make_unique<T>(); };
}

template <class T, class Base = Behaviour>
bool RegisterComponent(std::string name) {
  static_assert(std::is_base_of_v<Component, T> && std::is_base_of_v<Base, T>);
  Fields<T> description = DescribeType<T>();
  return TypeRegistry::Instance().Register(std::move(name), TypeInfo::Kind::Component, typeid(T), typeid(Base),
                                           FactoryOf<T>(), std::move(description.List()),
                                           std::move(description.EventFunctions()));
}

template <class T, class Base = Asset>
bool RegisterAsset(std::string name) {
  static_assert(std::is_base_of_v<Asset, T> && std::is_base_of_v<Base, T>);
  return TypeRegistry::Instance().Register(std::move(name), TypeInfo::Kind::Asset, typeid(T), typeid(Base),
                                           FactoryOf<T>(), DescribedFields<T>());
}

Component* FindComponentOfType(GameObject& target, const TypeInfo& type);

// Calls the event function `name` on every component of `target` that has one
// (enabled or not, as long as it is not being destroyed); returns how many did.
int CallEventFunction(GameObject& target, std::string_view name);

template <class T>
T* ResolveReferenceTarget(GameObject& target, const std::string& componentType) {
  if constexpr (std::is_same_v<T, GameObject>) {
    return componentType.empty() ? &target : nullptr;
  } else if constexpr (std::is_same_v<T, Transform>) {
    return componentType.empty() ? &target.GetTransform() : nullptr;
  } else {
    if (componentType.empty()) return target.GetComponent<T>();
    const TypeInfo* type = TypeRegistry::Instance().Find(componentType);
    if (!type) return nullptr;
    return dynamic_cast<T*>(FindComponentOfType(target, *type));
  }
}

template <class T>
std::string FieldTraits<Ref<T>>::ReferenceKind() {
  if constexpr (std::is_same_v<T, GameObject>)
    return "an object";
  else if constexpr (std::is_same_v<T, Transform>)
    return "a transform";
  else if (const TypeInfo* type = TypeRegistry::Instance().Find(typeid(T)))
    return "an object with a " + type->Name();
  else
    return "an object with the needed component";
}

}  // namespace engine
