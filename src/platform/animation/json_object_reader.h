#pragma once

#include <initializer_list>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/resources/fields.h"
#include "platform/scenes/load_context.h"

namespace engine {

// Reads one JSON object of a format written by hand (clips, controllers) key by
// key, with the messages of the field loader: unknown keys are refused as the
// typos they almost always are, and every error names its exact location.
class JsonObjectReader {
 public:
  // `what` names the object in messages ("a curve"); `keys` are all it may hold.
  JsonObjectReader(const nlohmann::json& value, LoadContext& context, std::string_view what,
                   std::initializer_list<std::string_view> keys);

  // Null when the key is absent.
  const nlohmann::json* Find(std::string_view key) const;
  // Fails naming the key when it is absent.
  const nlohmann::json& Require(std::string_view key) const;

  template <class V>
  V Get(std::string_view key) const {
    V value{};
    Read(key, Require(key), value);
    return value;
  }
  template <class V>
  V Get(std::string_view key, V fallback) const {
    if (const nlohmann::json* found = Find(key)) Read(key, *found, fallback);
    return fallback;
  }

  // Runs `read(value)` with the context inside the key, for values that need
  // reading of their own.
  template <class F>
  void With(std::string_view key, const nlohmann::json& value, F&& read) const {
    auto scope = context_.Enter(key);
    read(value);
  }

  LoadContext& Context() const { return context_; }

 private:
  template <class V>
  void Read(std::string_view key, const nlohmann::json& value, V& out) const {
    auto scope = context_.Enter(key);
    FieldTraits<V>::Read(out, value, context_);
  }

  const nlohmann::json& value_;
  LoadContext& context_;
  std::string_view what_;
};

// Reads every element of a JSON list with the context inside its index.
template <class F>
void ForEachElement(const nlohmann::json& list, LoadContext& context, std::string_view what, F&& read) {
  if (!list.is_array()) context.Expected(what, list);
  for (std::size_t i = 0; i < list.size(); ++i) {
    auto scope = context.Enter(i);
    read(list[i], i);
  }
}

}  // namespace engine
