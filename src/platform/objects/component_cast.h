#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

#include "platform/objects/component.h"

namespace engine {

// A component as T (a type it is or derives from, an interface included), or
// null, like dynamic_cast, which GetComponent asks of every component it
// passes. A failed dynamic_cast walks the class tree comparing type names, a
// few dozen nanoseconds each time; the answer only depends on the component's
// most derived type, whose layout is fixed, so the T part's offset is worked
// out once per type and then found by the type's identity. Per T, for the
// first kRemembered types asked about; past those it casts each time.
template <class T>
T* ComponentCast(Component& component) {
  static constexpr std::size_t kRemembered = 48;
  static constexpr std::ptrdiff_t kNotOne = PTRDIFF_MIN;
  struct Known {
    const std::type_info* type;
    std::ptrdiff_t offset;  // from the component to its T part, or kNotOne
  };
  static std::array<Known, kRemembered> known;
  static std::size_t count = 0;

  char* const base = reinterpret_cast<char*>(&component);
  const std::type_info* type = &typeid(component);
  for (std::size_t i = 0; i < count; ++i)
    if (known[i].type == type)
      return known[i].offset == kNotOne ? nullptr : reinterpret_cast<T*>(base + known[i].offset);
  T* cast = dynamic_cast<T*>(&component);
  if (count < kRemembered) known[count++] = {type, cast ? reinterpret_cast<char*>(cast) - base : kNotOne};
  return cast;
}

}  // namespace engine
