#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// A generation-checked handle to an Object. A slot freed by a destroyed object
// stops matching it, so an old handle resolves to "absent", never to memory
// that now belongs to something else.
struct Handle {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 never names a live object
  bool operator==(const Handle&) const = default;
};

class Object;

// The handle slots of one run. A slot's generation is taken from its object's
// id, which no other object of the process shares, so neither a handle of the
// slot's earlier tenant nor one kept from an earlier run ever matches it.
class HandleSlots {
 public:
  Handle Acquire(Object* object, std::uint64_t objectId);
  // Only the handle the slot was acquired with frees it; any other is ignored.
  void Release(Handle handle);
  // How many slots have been freed: while it stays the same, every handle that
  // resolved still does.
  std::uint64_t Releases() const { return releases_; }
  Object* Resolve(Handle handle) const {
    if (handle.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[handle.index];
    return slot.generation == handle.generation ? slot.object : nullptr;
  }

 private:
  // A free slot (and slot 0, never handed out) holds no object and generation
  // 0, so the empty handle resolves to nothing without a test of its own.
  struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
  };
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> freeSlots_;
  std::uint64_t releases_ = 0;
};

}  // namespace engine
