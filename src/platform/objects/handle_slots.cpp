/*
 * Hands out slot indices, the most recently freed first, and stamps each with a generation cut
 * from the object's id, which Release must find unchanged before it frees the slot.
 */
#include "platform/objects/handle_slots.h"

namespace engine {

namespace {
// Keeps the low 32 bits; 0 marks a free slot, so an id such as 4294967296 gives 1 instead.
std::uint32_t GenerationOf(std::uint64_t objectId) {
  const auto generation = static_cast<std::uint32_t>(objectId);
  return generation != 0 ? generation : 1;
}
}  // namespace

Handle HandleSlots::Acquire(Object* object, std::uint64_t objectId) {
  if (slots_.empty()) slots_.push_back({});
  std::uint32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.push_back({});
  }
  slots_[index] = {object, GenerationOf(objectId)};
  return {index, slots_[index].generation};
}

void HandleSlots::Release(Handle handle) {
  if (handle.index == 0 || handle.index >= slots_.size()) return;
  Slot& slot = slots_[handle.index];
  if (slot.generation != handle.generation) return;
  slot = {};
  freeSlots_.push_back(handle.index);
  ++releases_;
}

}  // namespace engine
