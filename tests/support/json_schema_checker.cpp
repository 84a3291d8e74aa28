/*
 * Checks a JSON value against a subset of JSON Schema and returns the first failure as text, or an
 * empty string when the value fits. Check judges one value and hands objects and arrays to
 * helpers, which call it again for members and items with a longer path, such as "/list/2", to
 * locate a failure. Schema keywords that the code does not look up have no effect.
 */
#include "support/json_schema_checker.h"

#include <regex>

namespace test {
namespace {

class Checker {
 public:
  // Keeps a reference, so the root schema must outlive the checker.
  explicit Checker(const nlohmann::json& root) : root_(root) {}

  std::string Check(const nlohmann::json& value, const nlohmann::json& schema, const std::string& at) const {
    // The schema true accepts any value and false refuses any; "additionalProperties": false turns
    // away unknown members through this line.
    if (schema.is_boolean()) return schema.get<bool>() ? "" : at + ": nothing is allowed here";
    // Only a failure returns here, so keywords standing beside "$ref" are checked as well.
    if (auto ref = schema.find("$ref"); ref != schema.end()) {
      if (std::string failure = Check(value, Resolve(ref->get<std::string>()), at); !failure.empty()) return failure;
    }
    if (auto type = schema.find("type"); type != schema.end() && !HasType(value, *type))
      return at + ": expected type " + type->dump() + ", got " + value.dump();
    if (auto choices = schema.find("enum");
        choices != schema.end() && std::find(choices->begin(), choices->end(), value) == choices->end())
      return at + ": " + value.dump() + " is none of " + choices->dump();
    if (auto constant = schema.find("const"); constant != schema.end() && *constant != value)
      return at + ": expected " + constant->dump();
    if (value.is_object())
      if (std::string failure = CheckObject(value, schema, at); !failure.empty()) return failure;
    if (value.is_array())
      if (std::string failure = CheckArray(value, schema, at); !failure.empty()) return failure;
    if (value.is_number()) {
      // Both limits are inclusive: with a minimum of 3, the value 3 passes.
      if (auto min = schema.find("minimum"); min != schema.end() && value.get<double>() < min->get<double>())
        return at + ": too small";
      if (auto max = schema.find("maximum"); max != schema.end() && value.get<double>() > max->get<double>())
        return at + ": too large";
    }
    // The search accepts a match anywhere in the string, so a pattern must carry ^ and $ to cover
    // all of it. Values that are not strings pass.
    if (auto pattern = schema.find("pattern");
        pattern != schema.end() && value.is_string() &&
        !std::regex_search(value.get<std::string>(), std::regex(pattern->get<std::string>())))
      return at + ": " + value.dump() + " does not match " + pattern->dump();
    if (auto all = schema.find("allOf"); all != schema.end())
      for (const nlohmann::json& part : *all)
        if (std::string failure = Check(value, part, at); !failure.empty()) return failure;
    // This must stay the last check: the first choice that fits returns success at once, and a
    // check placed below would be skipped. When none fits, the reasons are joined with " | ".
    if (auto any = schema.find("anyOf"); any != schema.end()) {
      std::string failures;
      for (const nlohmann::json& part : *any) {
        const std::string failure = Check(value, part, at);
        if (failure.empty()) return "";
        failures += (failures.empty() ? "" : " | ") + failure;
      }
      return "none of the choices fit: " + failures;
    }
    return "";
  }

 private:
  const nlohmann::json& Resolve(const std::string& ref) const {
    // Dropping the "#" turns "#/definitions/item" into the pointer "/definitions/item", and "#"
    // alone into the root. References therefore stay within this document, and at() throws when
    // the target is missing.
    return root_.at(nlohmann::json::json_pointer(ref.substr(1)));
  }

  static bool HasType(const nlohmann::json& value, const nlohmann::json& type) {
    // With a list of types, one that fits is enough.
    if (type.is_array())
      return std::any_of(type.begin(), type.end(), [&](const nlohmann::json& t) { return HasType(value, t); });
    const std::string name = type.get<std::string>();
    if (name == "object") return value.is_object();
    if (name == "array") return value.is_array();
    if (name == "string") return value.is_string();
    if (name == "boolean") return value.is_boolean();
    if (name == "null") return value.is_null();
    // A float without a fraction is an integer too: 3.0 equals its truncated value 3, while 3.5
    // does not.
    if (name == "integer")
      return value.is_number_integer() ||
             (value.is_number_float() &&
              value.get<double>() == static_cast<double>(static_cast<long long>(value.get<double>())));
    // A type name not known here ends as false and so refuses the value.
    return name == "number" && value.is_number();
  }

  std::string CheckObject(const nlohmann::json& value, const nlohmann::json& schema, const std::string& at) const {
    if (auto required = schema.find("required"); required != schema.end())
      for (const nlohmann::json& key : *required)
        if (!value.contains(key.get<std::string>())) return at + ": \"" + key.get<std::string>() + "\" is missing";
    const auto properties = schema.find("properties");
    const auto additional = schema.find("additionalProperties");
    for (const auto& [key, member] : value.items()) {
      const std::string here = at + "/" + key;
      if (properties != schema.end() && properties->contains(key)) {
        if (std::string failure = Check(member, (*properties)[key], here); !failure.empty()) return failure;
      } else if (additional != schema.end()) {
        // Reached only by members that "properties" does not name. Without "additionalProperties"
        // they are accepted unchecked.
        if (std::string failure = Check(member, *additional, here); !failure.empty()) return failure;
      }
    }
    return "";
  }

  std::string CheckArray(const nlohmann::json& value, const nlohmann::json& schema, const std::string& at) const {
    if (auto min = schema.find("minItems"); min != schema.end() && value.size() < min->get<std::size_t>())
      return at + ": too few items";
    if (auto max = schema.find("maxItems"); max != schema.end() && value.size() > max->get<std::size_t>())
      return at + ": too many items";
    // One schema serves all items, and the index joins the path: the first item of "/list" is
    // "/list/0".
    if (auto items = schema.find("items"); items != schema.end())
      for (std::size_t i = 0; i < value.size(); ++i)
        if (std::string failure = Check(value[i], *items, at + "/" + std::to_string(i)); !failure.empty())
          return failure;
    return "";
  }

  // The whole schema, needed however deep Check is, because references start from the root.
  const nlohmann::json& root_;
};

}  // namespace

// The path starts empty, so a type failure of the document itself begins with ": expected type".
std::string CheckAgainstSchema(const nlohmann::json& document, const nlohmann::json& schema) {
  return Checker(schema).Check(document, schema, "");
}

}  // namespace test
