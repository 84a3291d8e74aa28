/*
 * Field traits for containers of other fields. A list or a record does no value parsing of its
 * own: it walks its elements or described fields and hands each one to that field's own traits, so
 * lists of records and records holding lists nest freely. Reading, copying, schema and JSON output
 * follow the same walk, and a record takes its fields from one description built per type.
 */
#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/resources/field_description.h"

// Lists of any field type, and records: plain structs that describe their own fields.

namespace engine {

template <class V>
struct FieldTraits<std::vector<V>> {
  static void Read(std::vector<V>& out, const nlohmann::json& value, LoadContext& context) {
    if (!value.is_array()) context.Expected("a list", value);
    out.clear();
    // Emptied first so that each element starts as a fresh V instead of keeping values the list
    // held before. Sized before any element is read because a Ref inside an element leaves its
    // address with the context, and growing the list later would move it.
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
  // Built on the first call and kept until the program ends, which is what lets RecordFieldList
  // hand out pointers into it.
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
    // The defaults in the schema come from a value-initialized R; a type that cannot be made that
    // way passes null instead.
    if constexpr (std::is_default_constructible_v<R>) {
      const R defaults{};
      return ObjectSchema(RecordFieldList<R>(), &defaults);
    } else {
      return ObjectSchema(RecordFieldList<R>(), nullptr);
    }
  }
  static nlohmann::json ToJson(const R& value) { return ObjectJson(RecordFieldList<R>(), &value); }
};

}  // namespace engine
