#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <glm/glm.hpp>

#include "platform/log.h"
#include "platform/objects/component.h"
#include "platform/objects/game_object.h"
#include "platform/objects/layer_mask.h"
#include "platform/objects/transform.h"

namespace engine {
class Collider2D;
struct Contact2D;
class Image;
class LineRenderer;
class RectTransform;
class SpriteRenderer;
}  // namespace engine

namespace game {

// Small stateless helpers shared by every part of the game.
class Extensions {
 public:
  static bool LayerInMask(engine::LayerMask mask, int layer) { return mask.Contains(layer); }
  // The layer of the object the contact's other side or the collider belongs to.
  static int Layer(const engine::Contact2D& contact);
  static int Layer(const engine::Collider2D& collider);

  // Only the alpha changes; red, green and blue stay.
  static void SetStartColorAlpha(engine::LineRenderer& line, float alpha);
  static void SetEndColorAlpha(engine::LineRenderer& line, float alpha);
  // The drawn size of a sliced or tiled sprite.
  static void SetSizeX(engine::SpriteRenderer& sprite, float x);
  static void SetSizeY(engine::SpriteRenderer& sprite, float y);
  static void SetSize(engine::SpriteRenderer& sprite, glm::vec2 size);
  // A UI rectangle's anchored position, and an image's size delta.
  static void SetAncoredX(engine::RectTransform& rect, float value);
  static void SetAncoredY(engine::RectTransform& rect, float value);
  static void SetSize(engine::Image& image, glm::vec2 size);
  static void SetSizeX(engine::Image& image, float x);
  static void SetSizeY(engine::Image& image, float y);

  // From the first world position to the second: the 3D unit vector with z dropped.
  static glm::vec2 GetDirectionTo(const engine::Transform& from, const engine::Transform& to);
  // (target - pos) / |target - pos|; zero when the points are equal.
  static glm::vec3 GetDirectionTo(const glm::vec3& pos, const glm::vec3& target);
  static glm::vec2 GetDirectionTo(const glm::vec2& pos, const glm::vec2& target);

  static void SetX(engine::Transform& t, float value);
  static void SetY(engine::Transform& t, float value);
  static void SetZ(engine::Transform& t, float value);
  static void SetLocalX(engine::Transform& t, float value);
  static void SetLocalY(engine::Transform& t, float value);
  static void SetLocalZ(engine::Transform& t, float value);

  template <class... Args>
  static void SafeInvoke(const std::function<void(Args...)>& action, Args... args) {
    if (action) action(args...);
  }

  // Bounded reads: an empty list or an index outside it logs and gives T{}.
  template <class T>
  static T GetSafe(const std::vector<T>& list, int index) {
    if (list.empty()) {
      engine::Log::Error("List is empty or null, listType:" + TypeName<T>());
      return T{};
    }
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
      engine::Log::Error(fmt::format("ArgumentOutOfRangeException listType:{}, index:{}", TypeName<T>(), index));
      return T{};
    }
    return list[static_cast<std::size_t>(index)];
  }
  template <class T, std::size_t N>
  static T GetSafe(const std::array<T, N>& array, int index) {
    if (array.empty()) {
      engine::Log::Error("Array is empty or null, arrayType:" + TypeName<T>());
      return T{};
    }
    if (index < 0 || static_cast<std::size_t>(index) >= array.size()) {
      engine::Log::Error(fmt::format("ArgumentOutOfRangeException ArrayType:{}, index:{}", TypeName<T>(), index));
      return T{};
    }
    return array[static_cast<std::size_t>(index)];
  }

  // Dictionary helpers for any map with find/emplace; the key-value pair search
  // walks the map in its own iteration order.
  template <class Map>
  static typename Map::mapped_type TryGetOrDefault(const Map& map, const typename Map::key_type& key) {
    auto it = map.find(key);
    return it == map.end() ? typename Map::mapped_type{} : it->second;
  }
  template <class Map>
  static typename Map::mapped_type TryGetOrCreate(Map& map, const typename Map::key_type& key,
                                                  const typename Map::mapped_type& defaultValue) {
    auto it = map.find(key);
    if (it != map.end()) return it->second;
    map.emplace(key, defaultValue);
    return defaultValue;
  }
  template <class Map>
  static void TrySetOrCreate(Map& map, const typename Map::key_type& key, const typename Map::mapped_type& value) {
    auto it = map.find(key);
    if (it != map.end())
      it->second = value;
    else
      map.emplace(key, value);
  }
  template <class Map>
  static bool TryGetKeyValuePair(const Map& map, const typename Map::mapped_type& value,
                                 std::pair<typename Map::key_type, typename Map::mapped_type>& kv) {
    for (const auto& [key, stored] : map)
      if (stored == value) {
        kv = {key, stored};
        return true;
      }
    kv = {};
    return false;
  }

  // Sets the component's object active or inactive when both exist.
  static void SetActive(engine::Component* component, bool value);
  // Gives the UI focus to the component's object, except on a touch screen
  // (where focus would only show as a stray highlight) unless asked for.
  static void SetSelectedObject(engine::Component* component, bool selectInTouchInput = false);

 private:
  template <class T>
  static std::string TypeName() {
    return Demangle(typeid(T).name());
  }
  static std::string Demangle(const char* name);
};

}  // namespace game
