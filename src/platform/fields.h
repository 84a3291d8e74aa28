#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "platform/asset.h"
#include "platform/color.h"
#include "platform/layer_mask.h"
#include "platform/load_context.h"
#include "platform/object.h"

// One description per type of the fields that files set: it serves loading
// scenes, templates and settings assets, copying objects with Instantiate, and
// error messages. A type describes itself with a static
//   static void DescribeFields(engine::Fields<T>& fields);
// which may name private members, so settings keep their fields private.

namespace engine {

class GameObject;
class Transform;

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
  if constexpr (requires { FieldTraits<V>::Schema(); }) return FieldTraits<V>::Schema();
  else return nlohmann::json::object();
}

// A value as a file would hold it; null when the type cannot say.
template <class V>
nlohmann::json FieldJson(const V& value) {
  if constexpr (requires { FieldTraits<V>::ToJson(value); }) return FieldTraits<V>::ToJson(value);
  else return nullptr;
}

// A member function taking no arguments that content calls by its name, for
// example an animation clip's event ("PlayStepSound").
struct EventFunctionInfo {
  std::string name;
  std::function<void(Object& instance)> call;
};

template <class T>
void* ErasePointer(T* p) {
  if constexpr (std::is_base_of_v<Object, T>) return static_cast<Object*>(p);
  else return p;
}
template <class T>
const void* ErasePointer(const T* p) {
  if constexpr (std::is_base_of_v<Object, T>) return static_cast<const Object*>(p);
  else return p;
}
template <class T>
T* RestorePointer(void* p) {
  if constexpr (std::is_base_of_v<Object, T>) return static_cast<T*>(static_cast<Object*>(p));
  else return static_cast<T*>(p);
}
template <class T>
const T* RestorePointer(const void* p) {
  if constexpr (std::is_base_of_v<Object, T>) return static_cast<const T*>(static_cast<const Object*>(p));
  else return static_cast<const T*>(p);
}

template <class T>
class Fields {
 public:
  template <class V>
  Fields& Add(std::string name, V T::*member) {
    list_.push_back(FieldInfo{
        std::move(name),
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
concept Described = requires(Fields<T>& f) { T::DescribeFields(f); };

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

// --- enumerations: by member name or by number -----------------------------

template <class E>
struct EnumMembers {
  static inline std::vector<std::pair<std::string, E>> members;
};

template <class E>
bool RegisterEnum(std::initializer_list<std::pair<std::string, E>> members) {
  EnumMembers<E>::members.assign(members);
  return true;
}

template <class E>
std::string_view EnumName(E value) {
  for (const auto& [name, member] : EnumMembers<E>::members)
    if (member == value) return name;
  return {};
}

template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
  static void Read(E& out, const nlohmann::json& value, LoadContext& context) {
    const auto& members = EnumMembers<E>::members;
    if (value.is_string()) {
      for (const auto& [name, member] : members)
        if (name == value.get_ref<const std::string&>()) {
          out = member;
          return;
        }
    } else if (value.is_number_integer()) {
      for (const auto& [name, member] : members)
        if (static_cast<std::int64_t>(member) == value.get<std::int64_t>()) {
          out = member;
          return;
        }
    }
    std::string names;
    for (const auto& [name, member] : members) names += (names.empty() ? "" : ", ") + name;
    context.Expected(fmt::format("one of {}", names), value);
  }
  static void Copy(const E& from, E& to, const CloneContext&) { to = from; }
  static nlohmann::json Schema() {
    nlohmann::json names = nlohmann::json::array(), numbers = nlohmann::json::array();
    for (const auto& [name, member] : EnumMembers<E>::members) {
      names.push_back(name);
      numbers.push_back(static_cast<std::int64_t>(member));
    }
    return {{"anyOf", {{{"type", "string"}, {"enum", names}}, {{"type", "integer"}, {"enum", numbers}}}}};
  }
  static nlohmann::json ToJson(const E& value) {
    const std::string_view name = EnumName(value);
    return name.empty() ? nlohmann::json(static_cast<std::int64_t>(value)) : nlohmann::json(std::string(name));
  }
};

// --- plain values ----------------------------------------------------------

template <class V>
struct PlainCopy {
  static void Copy(const V& from, V& to, const CloneContext&) { to = from; }
};

// A value JSON holds as it is, of the schema type `kType`.
template <class V, const char* kType>
struct PlainJson : PlainCopy<V> {
  static nlohmann::json Schema() { return {{"type", kType}}; }
  static nlohmann::json ToJson(const V& value) { return value; }
};
inline constexpr char kBooleanType[] = "boolean";
inline constexpr char kIntegerType[] = "integer";
inline constexpr char kNumberType[] = "number";
inline constexpr char kStringType[] = "string";

// A fixed number of numbers.
nlohmann::json NumberListSchema(int count);

template <>
struct FieldTraits<bool> : PlainJson<bool, kBooleanType> {
  static void Read(bool& out, const nlohmann::json& value, LoadContext& context) {
    if (!value.is_boolean()) context.Expected("true or false", value);
    out = value.get<bool>();
  }
};

template <>
struct FieldTraits<int> : PlainJson<int, kIntegerType> {
  static void Read(int& out, const nlohmann::json& value, LoadContext& context) {
    if (!value.is_number_integer()) context.Expected("a whole number", value);
    const auto v = value.get<std::int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
      context.Expected("a 32-bit whole number", value);
    out = static_cast<int>(v);
  }
};

template <>
struct FieldTraits<float> : PlainJson<float, kNumberType> {
  static void Read(float& out, const nlohmann::json& value, LoadContext& context) {
    out = context.Float(value, "a number");
  }
};

template <>
struct FieldTraits<std::string> : PlainJson<std::string, kStringType> {
  static void Read(std::string& out, const nlohmann::json& value, LoadContext& context) {
    if (!value.is_string()) context.Expected("a string", value);
    out = value.get<std::string>();
  }
};

void ReadFloats(float* out, std::size_t count, const nlohmann::json& value, LoadContext& context);

template <>
struct FieldTraits<glm::vec2> : PlainCopy<glm::vec2> {
  static void Read(glm::vec2& out, const nlohmann::json& value, LoadContext& context) { ReadFloats(&out.x, 2, value, context); }
  static nlohmann::json Schema() { return NumberListSchema(2); }
  static nlohmann::json ToJson(const glm::vec2& value) { return {value.x, value.y}; }
};

template <>
struct FieldTraits<glm::vec3> : PlainCopy<glm::vec3> {
  static void Read(glm::vec3& out, const nlohmann::json& value, LoadContext& context) { ReadFloats(&out.x, 3, value, context); }
  static nlohmann::json Schema() { return NumberListSchema(3); }
  static nlohmann::json ToJson(const glm::vec3& value) { return {value.x, value.y, value.z}; }
};

// [r, g, b], [r, g, b, a] with 0..1 channels, or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldTraits<Color> : PlainCopy<Color> {
  static void Read(Color& out, const nlohmann::json& value, LoadContext& context);
  static nlohmann::json Schema();
  static nlohmann::json ToJson(const Color& value) { return {value.r, value.g, value.b, value.a}; }
};

// A number, or a list of layer names of the project.
template <>
struct FieldTraits<LayerMask> : PlainCopy<LayerMask> {
  static void Read(LayerMask& out, const nlohmann::json& value, LoadContext& context);
  static nlohmann::json Schema();
  static nlohmann::json ToJson(const LayerMask& value) { return value.value; }
};

// --- lists and records -----------------------------------------------------

template <class V>
struct FieldTraits<std::vector<V>> {
  static void Read(std::vector<V>& out, const nlohmann::json& value, LoadContext& context) {
    if (!value.is_array()) context.Expected("a list", value);
    out.clear();
    out.resize(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
      auto scope = context.Enter(i);
      FieldTraits<V>::Read(out[i], value[i], context);
    }
  }
  static void Copy(const std::vector<V>& from, std::vector<V>& to, const CloneContext& context) {
    to.resize(from.size());
    for (std::size_t i = 0; i < from.size(); ++i) FieldTraits<V>::Copy(from[i], to[i], context);
  }
  static nlohmann::json Schema() { return {{"type", "array"}, {"items", FieldSchema<V>()}}; }
  static nlohmann::json ToJson(const std::vector<V>& value) {
    nlohmann::json items = nlohmann::json::array();
    for (const V& item : value) items.push_back(FieldJson<V>(item));
    return items;
  }
};

template <class R>
const std::vector<FieldInfo>& RecordFields() {
  static const std::vector<FieldInfo> fields = DescribedFields<R>();
  return fields;
}

template <class R>
std::vector<const FieldInfo*> RecordFieldList() {
  std::vector<const FieldInfo*> fields;
  for (const FieldInfo& f : RecordFields<R>()) fields.push_back(&f);
  return fields;
}

template <class R>
struct FieldTraits<R, std::enable_if_t<Described<R> && !std::is_base_of_v<Object, R>>> {
  static void Read(R& out, const nlohmann::json& value, LoadContext& context) {
    ReadFields(&out, RecordFieldList<R>(), value, context, "record");
  }
  static void Copy(const R& from, R& to, const CloneContext& context) {
    for (const FieldInfo& f : RecordFields<R>()) f.copy(&from, &to, context);
  }
  static nlohmann::json Schema() {
    if constexpr (std::is_default_constructible_v<R>) {
      const R defaults{};
      return ObjectSchema(RecordFieldList<R>(), &defaults);
    } else {
      return ObjectSchema(RecordFieldList<R>(), nullptr);
    }
  }
  static nlohmann::json ToJson(const R& value) { return ObjectJson(RecordFieldList<R>(), &value); }
};

// --- references to objects of the same scene or template -------------------

// Finds what a Ref<T> field needs on the referenced object.
template <class T>
T* ResolveReferenceTarget(GameObject& target, const std::string& componentType);

template <class T>
struct FieldTraits<Ref<T>> {
  static void Read(Ref<T>& out, const nlohmann::json& value, LoadContext& context) {
    if (value.is_null()) {
      out.Reset();
      return;
    }
    if (!value.is_string()) context.Expected("a reference \"#id\" or null", value);
    Ref<T>* slot = &out;  // the instance outlives the load
    context.DeferReference(value.get<std::string>(), ReferenceKind(), [slot](GameObject& target, const std::string& type) {
      T* found = ResolveReferenceTarget<T>(target, type);
      if (!found) return false;
      *slot = MakeRef(found);
      return true;
    });
  }
  static nlohmann::json Schema() { return {{"type", {"string", "null"}}, {"pattern", "^#"}}; }
  static void Copy(const Ref<T>& from, Ref<T>& to, const CloneContext& context) {
    to = from;
    if (Object* copy = context.Find(from.GetHandle())) {
      if constexpr (std::is_base_of_v<Object, T>) to = Ref<T>(static_cast<T*>(copy));
      else to = Ref<T>(copy, dynamic_cast<T*>(copy));
    }
  }

 private:
  static Ref<T> MakeRef(T* found) {
    if constexpr (std::is_base_of_v<Object, T>) return Ref<T>(found);
    else return Ref<T>(dynamic_cast<Object*>(found), found);
  }
  static std::string ReferenceKind();
};

// --- assets: a path under the content folder, or an inline settings object --

const Asset* LoadAssetField(const nlohmann::json& value, LoadContext& context, std::type_index wanted);
// A path, null, or (for settings types) an inline settings object of the type.
nlohmann::json AssetFieldSchema(std::type_index wanted);

template <class T>
struct FieldTraits<const T*, std::enable_if_t<std::is_base_of_v<Asset, T>>> {
  static void Read(const T*& out, const nlohmann::json& value, LoadContext& context) {
    if (value.is_null()) {
      out = nullptr;
      return;
    }
    out = static_cast<const T*>(LoadAssetField(value, context, typeid(T)));
  }
  static void Copy(const T* const& from, const T*& to, const CloneContext&) { to = from; }
  static nlohmann::json Schema() { return AssetFieldSchema(typeid(T)); }
};

}  // namespace engine
