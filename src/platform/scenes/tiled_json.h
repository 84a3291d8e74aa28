#pragma once

#include <string>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "platform/scenes/load_context.h"

// The members of the JSON objects of Tiled maps and tilesets, read with the
// error at the member's place.
namespace engine::tiled_json {

// A member that must be there.
const nlohmann::json& Member(const nlohmann::json& object, const char* key, LoadContext& context);
// A member that must be a whole number above 0 (and of a sane size).
int PositiveInt(const nlohmann::json& object, const char* key, LoadContext& context);
// 0 when the member is missing.
float Number(const nlohmann::json& object, const char* key, LoadContext& context);
// A width or height, 0 when missing; the editor never writes a negative one.
float Size(const nlohmann::json& object, const char* key, LoadContext& context);
// Empty when the member is missing.
std::string Text(const nlohmann::json& object, const char* key, LoadContext& context);
// Empty when the member is missing.
const nlohmann::json& List(const nlohmann::json& object, const char* key, LoadContext& context);
// The value of the custom property `name` of a layer or tile, or `fallback`.
nlohmann::json PropertyOf(const nlohmann::json& layer, const std::string& name, nlohmann::json fallback,
                          LoadContext& context);
// A point as the game's scene files write it.
nlohmann::json Vec(glm::vec2 v);

}  // namespace engine::tiled_json
