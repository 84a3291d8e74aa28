#pragma once

#include <cstdint>

#include "platform/objects/object.h"

namespace engine {

// Box2D bodies and fixtures carry the handle of the component they stand for,
// packed into their user data, never a raw pointer: a stale one resolves to
// nothing instead of freed memory.
inline std::uintptr_t PackHandle(Handle handle) {
  static_assert(sizeof(std::uintptr_t) >= 8, "a handle needs 64 bits of user data");
  return (static_cast<std::uintptr_t>(handle.index) << 32) | handle.generation;
}

inline Handle UnpackHandle(std::uintptr_t data) {
  return {static_cast<std::uint32_t>(data >> 32), static_cast<std::uint32_t>(data & 0xffffffffu)};
}

// The live object behind packed user data, as T (the type that packed it), or null.
template <class T>
T* ResolvePacked(std::uintptr_t data) {
  return static_cast<T*>(HandleTable::Resolve(UnpackHandle(data)));
}

}  // namespace engine
