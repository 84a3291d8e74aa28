#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace test {

// Checks a document against a JSON Schema, for the keywords the game's written
// schemas use: $ref into the same document, type, properties,
// additionalProperties, required, enum, const, items, minItems, maxItems,
// anyOf, allOf, pattern, minimum and maximum. Annotations are ignored.
// Returns the first failure as "location: what", or an empty string.
std::string CheckAgainstSchema(const nlohmann::json& document, const nlohmann::json& schema);

}  // namespace test
