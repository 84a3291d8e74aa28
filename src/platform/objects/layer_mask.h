#pragma once

#include <cstdint>

namespace engine {

// A set of the 32 layers; a layer is in the mask when bit (layer mod 32) is set.
struct LayerMask {
  std::uint32_t value = 0;
  bool Contains(int layer) const { return (value >> (static_cast<unsigned>(layer) & 31u)) & 1u; }
  // The layers of either mask.
  LayerMask operator|(LayerMask other) const { return {value | other.value}; }
  bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
