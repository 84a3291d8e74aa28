#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/objects/object.h"
#include "platform/scenes/load_context.h"

// How a type lists the fields that files set, and what each field can do:
// read from JSON, copy for Instantiate, tell its schema. How a field of a given
// type does these is its FieldTraits, in the *_fields.h headers beside this one.

namespace engine {

// Source-to-copy map of one Instantiate: references into the copied tree are
// re-pointed at the copy, references outside it are kept.
class CloneContext {
 public:
  void Map(const Object& source, Object& copy) { map_[Key(source.GetHandle())] = &copy; }
  Object* Find(Handle source) const {
    auto it = map_.find(Key(source));
    return it == map_.end() ? nullptr : it->second;
  }

 private:
  static std::uint64_t Key(Handle h) { return (std::uint64_t{h.index} << 32) | h.generation; }
  std::unordered_map<std::uint64_t, Object*> map_;
};

// Marks a field that authoring tools show only while a boolean field of the
// same object, named by PropertyToCheck, holds ShowIfTrue. It changes nothing
// at run time; the written JSON schemas carry it.
class ShowInInspectorCondition {
 public:
  explicit ShowInInspectorCondition(std::string propertyToCheck, bool showIfTrue = true)
      : PropertyToCheck(std::move(propertyToCheck)), ShowIfTrue(showIfTrue) {}

  std::string PropertyToCheck;
  bool ShowIfTrue = true;
};

struct FieldInfo {
  std::string name;
  // `instance` is the object (an Object* for objects, the record itself otherwise).
  std::function<void(void* instance, const nlohmann::json& value, LoadContext& context)> read;
  std::function<void(const void* from, void* to, const CloneContext& context)> copy;
  // The JSON schema of the field's values, with the value `instance` holds as
  // its default when one is given.
  std::function<nlohmann::json(const void* instance)> schema;
  std::optional<ShowInInspectorCondition> condition;
};

template <class V, class Enable = void>
struct FieldTraits;

// What files may hold for a field type, as JSON schema; anything for a type
// that does not say.
template <class V>
nlohmann::json FieldSchema() {
  if constexpr (requires { FieldTraits<V>::Schema(); })
    return FieldTraits<V>::Schema();
  else
    return nlohmann::json::object();
}

// A value as a file would hold it; null when the type cannot say.
template <class V>
nlohmann::json FieldJson(const V& value) {
  if constexpr (requires { FieldTraits<V>::ToJson(value); })
    return FieldTraits<V>::ToJson(value);
  else
    return nullptr;
}

// A member function taking no arguments that content calls by its name, for
// example an animation clip's event ("PlayStepSound").
struct EventFunctionInfo {
  std::string name;
  std::function<void(Object& instance)> call;
};

template <class T>
void* ErasePointer(T* p) {
  if constexpr (std::is_base_of_v<Object, T>)
    return static_cast<Object*>(p);
  else
    return p;
}
template <class T>
const void* ErasePointer(const T* p) {
  if constexpr (std::is_base_of_v<Object, T>)
    return static_cast<const Object*>(p);
  else
    return p;
}
template <class T>
T* RestorePointer(void* p) {
  if constexpr (std::is_base_of_v<Object, T>)
    return static_cast<T*>(static_cast<Object*>(p));
  else
    return static_cast<T*>(p);
}
template <class T>
const T* RestorePointer(const void* p) {
  if constexpr (std::is_base_of_v<Object, T>)
    return static_cast<const T*>(static_cast<const Object*>(p));
  else
    return static_cast<const T*>(p);
}

template <class T>
class Fields {
 public:
  template <class V>
  Fields& Add(std::string name, V T::*member) {
    list_.push_back(
        FieldInfo{std::move(name),
                  [member](void* instance, const nlohmann::json& value, LoadContext& context) {
                    FieldTraits<V>::Read(RestorePointer<T>(instance)->*member, value, context);
                  },
                  [member](const void* from, void* to, const CloneContext& context) {
                    FieldTraits<V>::Copy(RestorePointer<T>(from)->*member, RestorePointer<T>(to)->*member, context);
                  },
                  [member](const void* instance) {
                    nlohmann::json schema = FieldSchema<V>();
                    if (instance)
                      if (nlohmann::json value = FieldJson<V>(RestorePointer<T>(instance)->*member); !value.is_null())
                        schema["default"] = std::move(value);
                    return schema;
                  },
                  std::nullopt});
    return *this;
  }
  // Marks the field added last.
  Fields& ShowIf(ShowInInspectorCondition condition) {
    list_.back().condition = std::move(condition);
    return *this;
  }
  std::vector<FieldInfo>& List() { return list_; }

  Fields& EventFunction(std::string name, void (T::*function)()) {
    static_assert(std::is_base_of_v<Object, T>, "only components and assets have event functions");
    eventFunctions_.push_back(
        EventFunctionInfo{std::move(name), [function](Object& instance) { (static_cast<T&>(instance).*function)(); }});
    return *this;
  }
  std::vector<EventFunctionInfo>& EventFunctions() { return eventFunctions_; }

 private:
  std::vector<FieldInfo> list_;
  std::vector<EventFunctionInfo> eventFunctions_;
};

template <class T>
concept Described = requires(Fields<T>& f) {
  T::DescribeFields(f);
};

template <class T>
Fields<T> DescribeType() {
  Fields<T> fields;
  if constexpr (Described<T>) T::DescribeFields(fields);
  return fields;
}

template <class T>
std::vector<FieldInfo> DescribedFields() {
  return std::move(DescribeType<T>().List());
}

// Reads a JSON object into the described instance; unknown keys are errors
// (they are almost always typos). `skip` names keys the caller handles itself.
void ReadFields(void* instance, const std::vector<const FieldInfo*>& fields, const nlohmann::json& value,
                LoadContext& context, std::string_view typeName, std::initializer_list<std::string_view> skip = {});

// The schema of an object holding `fields` and nothing else, with the values of
// `defaults` (when given) as the fields' defaults; marked fields carry their
// condition as "x-showInInspectorCondition".
nlohmann::json ObjectSchema(const std::vector<const FieldInfo*>& fields, const void* defaults);
// The described fields of `instance` as a file would hold them.
nlohmann::json ObjectJson(const std::vector<const FieldInfo*>& fields, const void* instance);

}  // namespace engine
