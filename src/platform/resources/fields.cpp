/*
 * Reads described fields out of JSON and turns the same descriptions back into schemas and values.
 * ReadFields matches keys to FieldInfo entries and hands each value to that field's reader; the
 * colour and mask readers here are two of those. Their schemas describe the same forms the readers
 * accept, so a change to one needs the other changed too. The readers rely on context.Expected and
 * context.Fail not returning, since the lines after them use the value as if it had passed.
 */
#include "platform/resources/fields.h"

#include <algorithm>
#include <cctype>

#include "platform/scenes/project_settings.h"

namespace engine {

// Goes by the keys in the file, so a field the file leaves out keeps the value the instance
// already had.
void ReadFields(void* instance, const std::vector<const FieldInfo*>& fields, const nlohmann::json& value,
                LoadContext& context, std::string_view typeName, std::initializer_list<std::string_view> skip) {
  if (!value.is_object()) context.Expected("an object", value);
  for (const auto& [key, fieldValue] : value.items()) {
    if (std::find(skip.begin(), skip.end(), key) != skip.end()) continue;
    auto scope = context.Enter(key);
    // A name of its own: lambdas cannot capture structured bindings before clang 16.
    const std::string& name = key;
    auto field = std::find_if(fields.begin(), fields.end(), [&](const FieldInfo* f) { return f->name == name; });
    if (field == fields.end()) context.Fail(fmt::format("unknown field \"{}\" of {}", key, typeName));
    (*field)->read(instance, fieldValue, context);
  }
}

void ReadFloats(float* out, std::size_t count, const nlohmann::json& value, LoadContext& context) {
  const std::string what = fmt::format("a list of {} numbers", count);
  if (!value.is_array() || value.size() != count) context.Expected(what, value);
  for (std::size_t i = 0; i < count; ++i) {
    if (!value[i].is_number()) context.Expected(what, value);
    auto scope = context.Enter(i);
    // Writes straight into `out`, so a failure at a later element leaves the earlier ones changed.
    out[i] = context.Float(value[i], "a number");
  }
}

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  // tolower is undefined for a negative char, hence the cast through unsigned char.
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}
}  // namespace

void FieldTraits<Color>::Read(Color& out, const nlohmann::json& value, LoadContext& context) {
  constexpr std::string_view what = "a colour: [r, g, b], [r, g, b, a] or \"#RRGGBB\" or \"#RRGGBBAA\"";
  if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') context.Expected(what, value);
    float channels[4] = {1, 1, 1, 1};
    // "#FF8000" has 7 characters, so i runs from 0 to 2 and gives 255, 128 and 0, stored as 1,
    // about 0.502 and 0; alpha keeps its 1. Nine characters add a fourth round for alpha.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
      const int high = HexDigit(text[1 + i * 2]), low = HexDigit(text[2 + i * 2]);
      if (high < 0 || low < 0) context.Expected(what, value);
      channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return;
  }
  if (!value.is_array() || (value.size() != 3 && value.size() != 4)) context.Expected(what, value);
  float channels[4] = {1, 1, 1, 1};
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (!value[i].is_number()) context.Expected(what, value);
    auto scope = context.Enter(i);
    channels[i] = context.Float(value[i], "a colour channel");
  }
  out = {channels[0], channels[1], channels[2], channels[3]};
}

void FieldTraits<LayerMask>::Read(LayerMask& out, const nlohmann::json& value, LoadContext& context) {
  // The unsigned test comes first because a value above the signed 64-bit range would turn
  // negative in get<std::int64_t>. A negative number fails both tests and is refused below as not
  // being a list.
  if (value.is_number_unsigned() || (value.is_number_integer() && value.get<std::int64_t>() >= 0)) {
    const auto bits = value.get<std::uint64_t>();
    if (bits > 0xFFFFFFFFull) context.Expected("a 32-bit layer mask", value);
    out.value = static_cast<std::uint32_t>(bits);
    return;
  }
  if (!value.is_array()) context.Expected("a layer mask: a list of layer names or a number", value);
  LayerMask mask;
  for (std::size_t i = 0; i < value.size(); ++i) {
    auto scope = context.Enter(i);
    if (!value[i].is_string()) context.Expected("a layer name", value[i]);
    const int layer = context.LayerByName(value[i].get<std::string>());
    if (layer < 0)
      context.Fail(fmt::format("expected a layer name of project.json, got \"{}\"", value[i].get<std::string>()));
    // Layers 3 and 5 give 8 | 32 = 40; a layer named twice changes nothing. The shift needs a
    // layer below 32.
    mask.value |= 1u << layer;
  }
  out = mask;
}

}  // namespace engine

namespace engine {

nlohmann::json ObjectSchema(const std::vector<const FieldInfo*>& fields, const void* defaults) {
  nlohmann::json properties = nlohmann::json::object();
  for (const FieldInfo* field : fields) {
    nlohmann::json schema = field->schema(defaults);
    if (field->condition)
      schema["x-showInInspectorCondition"] = {{"PropertyToCheck", field->condition->PropertyToCheck},
                                              {"ShowIfTrue", field->condition->ShowIfTrue}};
    properties[field->name] = std::move(schema);
  }
  return {{"type", "object"}, {"properties", std::move(properties)}, {"additionalProperties", false}};
}

nlohmann::json ObjectJson(const std::vector<const FieldInfo*>& fields, const void* instance) {
  nlohmann::json object = nlohmann::json::object();
  // Takes each value from the "default" that the field's schema carries for this instance. A field
  // whose type has no ToJson carries none and is left out.
  for (const FieldInfo* field : fields)
    if (nlohmann::json schema = field->schema(instance); schema.contains("default"))
      object[field->name] = schema["default"];
  return object;
}

nlohmann::json NumberListSchema(int count) {
  return {{"type", "array"}, {"items", {{"type", "number"}}}, {"minItems", count}, {"maxItems", count}};
}

nlohmann::json FieldTraits<Color>::Schema() {
  return {{"anyOf",
           {{{"type", "array"}, {"items", {{"type", "number"}}}, {"minItems", 3}, {"maxItems", 4}},
            {{"type", "string"}, {"pattern", "^#([0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})$"}}}}};
}

nlohmann::json FieldTraits<LayerMask>::Schema() {
  return {{"anyOf",
           {{{"type", "integer"}, {"minimum", 0}, {"maximum", 4294967295u}},
            {{"type", "array"}, {"items", {{"type", "string"}}}}}}};
}

}  // namespace engine
