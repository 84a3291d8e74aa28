/*
 * Reads members of JSON objects, entering the key in the load context before reporting, so the
 * error carries the member's place. Member and PositiveInt insist on the member, while the other
 * readers fall back to zero, an empty value or the given fallback. Member and List return
 * references, so the JSON passed in must outlive their use.
 */
#include "platform/scenes/tiled_json.h"

#include <cstdint>

namespace engine::tiled_json {

const nlohmann::json& Member(const nlohmann::json& object, const char* key, LoadContext& context) {
  auto it = object.find(key);
  if (it == object.end()) {
    auto scope = context.Enter(key);
    context.Fail("expected this field, but it is missing");
  }
  return *it;
}

int PositiveInt(const nlohmann::json& object, const char* key, LoadContext& context) {
  const nlohmann::json& value = Member(object, key, context);
  auto scope = context.Enter(key);
  // The range is tested in 64 bits, so 3000000000 is refused rather than narrowed first; 100000 is
  // the largest value accepted, which fits the int returned.
  if (!value.is_number_integer() || value.get<std::int64_t>() <= 0 || value.get<std::int64_t>() > 100000)
    context.Expected("a whole number above 0", value);
  return value.get<int>();
}

float Number(const nlohmann::json& object, const char* key, LoadContext& context) {
  auto it = object.find(key);
  if (it == object.end()) return 0.0f;
  auto scope = context.Enter(key);
  return context.Float(*it, "a number");
}

float Size(const nlohmann::json& object, const char* key, LoadContext& context) {
  const float size = Number(object, key, context);
  if (size < 0.0f) {
    auto scope = context.Enter(key);
    // The lookup cannot miss: a missing member reads as 0 and does not get here.
    context.Expected("a size of 0 or more", object[key]);
  }
  return size;
}

std::string Text(const nlohmann::json& object, const char* key, LoadContext& context) {
  auto it = object.find(key);
  if (it == object.end()) return {};
  auto scope = context.Enter(key);
  if (!it->is_string()) context.Expected("a string", *it);
  return it->get<std::string>();
}

const nlohmann::json& List(const nlohmann::json& object, const char* key, LoadContext& context) {
  // Static, because the caller receives a reference that must outlive this call.
  static const nlohmann::json empty = nlohmann::json::array();
  auto it = object.find(key);
  if (it == object.end()) return empty;
  auto scope = context.Enter(key);
  if (!it->is_array()) context.Expected("a list", *it);
  return *it;
}

nlohmann::json PropertyOf(const nlohmann::json& layer, const std::string& name, nlohmann::json fallback,
                          LoadContext& context) {
  const nlohmann::json& properties = List(layer, "properties", context);
  // The first entry with both the name and a value wins; a match without a value is passed over.
  for (const nlohmann::json& property : properties)
    if (property.is_object() && property.value("name", "") == name && property.contains("value"))
      return property["value"];
  return fallback;
}

nlohmann::json Vec(glm::vec2 v) { return nlohmann::json::array({v.x, v.y}); }

}  // namespace engine::tiled_json
