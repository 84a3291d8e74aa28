/*
 * Converts enumerations to and from JSON through one table per enum type, which RegisterEnum
 * fills. Reading, name lookup, schema and writing walk that table in the order it was registered,
 * so it must be filled before the first of them runs. While it is empty, every value read is
 * refused.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/resources/field_description.h"

// Enumerations in files: by member name or by number.

namespace engine {

template <class E>
struct EnumMembers {
  static inline std::vector<std::pair<std::string, E>> members;
};

template <class E>
bool RegisterEnum(std::initializer_list<std::pair<std::string, E>> members) {
  // Replaces what an earlier call stored, so one call must list all the members.
  EnumMembers<E>::members.assign(members);
  return true;
}

// The view points into the table and holds until the next RegisterEnum for E. When two members
// share a value, the first listed gives the name; an unlisted value gives an empty view.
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
    // Reached by a wrong JSON type as well as by an unknown name or number. Names must match in
    // case too.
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

}  // namespace engine
