/*
 * Checks a JSON object against its permitted keys on construction, then looks up values by key and
 * reports absent required ones through the LoadContext.
 */
#include "platform/animation/json_object_reader.h"

#include <algorithm>

#include <fmt/format.h>

namespace engine {

JsonObjectReader::JsonObjectReader(const nlohmann::json& value, LoadContext& context, std::string_view what,
                                   std::initializer_list<std::string_view> keys)
    : value_(value), context_(context), what_(what) {
  // Must precede the loop, because items() also iterates over arrays.
  if (!value.is_object()) context.Expected(what, value);
  for (const auto& [key, unused] : value.items())
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
      auto scope = context.Enter(key);
      context.Fail(fmt::format("unknown key \"{}\" of {}", key, what));
    }
}

const nlohmann::json* JsonObjectReader::Find(std::string_view key) const {
  // Points into the JSON value, so the result is valid only while that value lives.
  auto it = value_.find(key);
  return it == value_.end() ? nullptr : &*it;
}

const nlohmann::json& JsonObjectReader::Require(std::string_view key) const {
  const nlohmann::json* found = Find(key);
  if (!found) context_.Fail(fmt::format("expected \"{}\" in {}", key, what_));
  return *found;
}

}  // namespace engine
