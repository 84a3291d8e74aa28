#pragma once

#include <type_traits>
#include <typeindex>

#include <nlohmann/json.hpp>

#include "platform/resources/asset.h"
#include "platform/resources/field_description.h"

// Assets in files: a path under the content folder, or an inline settings object.

namespace engine {

const Asset* LoadAssetField(const nlohmann::json& value, LoadContext& context, std::type_index wanted);
// A path, null, or (for settings types) an inline settings object of the type.
nlohmann::json AssetFieldSchema(std::type_index wanted);

template <class T>
struct FieldTraits<const T*, std::enable_if_t<std::is_base_of_v<Asset, T>>> {
  static void Read(const T*& out, const nlohmann::json& value, LoadContext& context) {
    if (value.is_null()) {
      out = nullptr;
      return;
    }
    out = static_cast<const T*>(LoadAssetField(value, context, typeid(T)));
  }
  static void Copy(const T* const& from, const T*& to, const CloneContext&) { to = from; }
  static nlohmann::json Schema() { return AssetFieldSchema(typeid(T)); }
};

}  // namespace engine
