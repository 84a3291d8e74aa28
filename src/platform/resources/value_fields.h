/*
 * Field traits for values that hold no references or assets. Each Read checks the JSON kind before
 * it stores anything and reports a mismatch through the context, while copying is plain assignment
 * and the schema is mostly a type name or a list of fixed length. The types JSON holds directly
 * share their schema and output through PlainJson; vectors, colours and masks supply their own.
 */
#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "platform/color.h"
#include "platform/objects/layer_mask.h"
#include "platform/resources/field_description.h"

// Plain values in files: flags, numbers, strings, vectors, colours, layer masks.

namespace engine {

template <class V>
struct PlainCopy {
  // The clone context goes unused: a plain value has nothing to redirect to a copied object.
  static void Copy(const V& from, V& to, const CloneContext&) { to = from; }
};

// A value JSON holds as it is, of the schema type `kType`.
template <class V, const char* kType>
struct PlainJson : PlainCopy<V> {
  static nlohmann::json Schema() { return {{"type", kType}}; }
  static nlohmann::json ToJson(const V& value) { return value; }
};
// Named arrays because a string literal cannot be a template argument, and PlainJson takes its
// type name as one.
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
    // A number written with a decimal point, such as 1.0, is refused even though its value is
    // whole.
    if (!value.is_number_integer()) context.Expected("a whole number", value);
    // Read as 64 bits first so that the range can be tested before narrowing: 3000000000 is above
    // 2147483647 and is reported instead of wrapping to a negative number.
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

// Fills `count` floats in a row starting at `out`, so the caller must have room for that many.
void ReadFloats(float* out, std::size_t count, const nlohmann::json& value, LoadContext& context);

template <>
struct FieldTraits<glm::vec2> : PlainCopy<glm::vec2> {
  static void Read(glm::vec2& out, const nlohmann::json& value, LoadContext& context) {
    // Relies on the vector's components lying next to each other in memory; the count must match
    // the vector's size.
    ReadFloats(&out.x, 2, value, context);
  }
  static nlohmann::json Schema() { return NumberListSchema(2); }
  static nlohmann::json ToJson(const glm::vec2& value) { return {value.x, value.y}; }
};

template <>
struct FieldTraits<glm::vec3> : PlainCopy<glm::vec3> {
  static void Read(glm::vec3& out, const nlohmann::json& value, LoadContext& context) {
    ReadFloats(&out.x, 3, value, context);
  }
  static nlohmann::json Schema() { return NumberListSchema(3); }
  static nlohmann::json ToJson(const glm::vec3& value) { return {value.x, value.y, value.z}; }
};

// [r, g, b], [r, g, b, a] with 0..1 channels, or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldTraits<Color> : PlainCopy<Color> {
  static void Read(Color& out, const nlohmann::json& value, LoadContext& context);
  static nlohmann::json Schema();
  // Alpha is written even when the file gave three channels or a hex string, so the output has one
  // form.
  static nlohmann::json ToJson(const Color& value) { return {value.r, value.g, value.b, value.a}; }
};

// A number, or a list of layer names of the project.
template <>
struct FieldTraits<LayerMask> : PlainCopy<LayerMask> {
  static void Read(LayerMask& out, const nlohmann::json& value, LoadContext& context);
  static nlohmann::json Schema();
  // Written as the number, which needs no project to look up layer names.
  static nlohmann::json ToJson(const LayerMask& value) { return value.value; }
};

}  // namespace engine
