#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/objects/handle_slots.h"

namespace engine {

// A few bits for each handle slot, kept apart from the objects: a walk over
// thousands of them can then ask about each one without reading it. Every
// bit reads as clear until set; grown with the handle slots, which only grow
// when the world does, so setting bits in play asks the heap for nothing.
class SlotBits {
 public:
  std::uint8_t Get(Handle handle) const { return handle.index < bits_.size() ? bits_[handle.index] : 0; }
  void Set(Handle handle, std::uint8_t bits, bool on) {
    if (handle.index == 0) return;  // the empty handle, of an object made with no run
    if (handle.index >= bits_.size()) {
      if (!on) return;
      bits_.resize(std::max<std::size_t>(handle.index + 1, 2 * bits_.size()));
    }
    std::uint8_t& slot = bits_[handle.index];
    slot = static_cast<std::uint8_t>(on ? (slot | bits) : (slot & ~bits));
  }
  // Clears every bit of the slot, for its next tenant.
  void Clear(Handle handle) {
    if (handle.index < bits_.size()) bits_[handle.index] = 0;
  }
  // Whether any of `bits` was set, clearing them.
  bool Take(Handle handle, std::uint8_t bits) {
    const bool was = (Get(handle) & bits) != 0;
    if (was) Set(handle, bits, false);
    return was;
  }

 private:
  std::vector<std::uint8_t> bits_;
};

}  // namespace engine
