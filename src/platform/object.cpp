/*
 * Gives each Object a rising id and a table slot that its constructor takes and its destructor
 * frees, with freed slots reused under a new generation.
 */
#include "platform/object.h"

namespace engine {

Handle HandleTable::Acquire(Object* object) {
  if (slots_.empty()) slots_.push_back({});  // slot 0, never handed out
  std::uint32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.push_back({});
  }
  slots_[index].object = object;
  return {index, slots_[index].generation};
}

void HandleTable::Release(Handle handle) {
  if (handle.index == 0 || handle.index >= slots_.size()) return;
  Slot& slot = slots_[handle.index];
  // A handle released twice stops here, so it cannot free the slot under its next owner.
  if (slot.generation != handle.generation) return;
  slot.object = nullptr;
  // On overflow the generation goes from 4294967295 to 1, skipping the 0 of an empty handle.
  if (++slot.generation == 0) slot.generation = 1;
  freeSlots_.push_back(handle.index);
}

namespace {
std::uint64_t NextObjectId() {
  static std::uint64_t next = 1;
  return next++;
}
}  // namespace

Object::Object(std::string name) : name_(std::move(name)), id_(NextObjectId()), handle_(HandleTable::Acquire(this)) {}

Object::~Object() { HandleTable::Release(handle_); }

}  // namespace engine
