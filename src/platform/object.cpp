#include "platform/object.h"

namespace engine {

std::vector<HandleTable::Slot>& HandleTable::Slots() {
  // Slot 0 is never handed out, so a zero handle is always absent.
  static std::vector<Slot> slots(1, Slot{nullptr, 1});
  return slots;
}

std::vector<std::uint32_t>& HandleTable::FreeSlots() {
  static std::vector<std::uint32_t> free;
  return free;
}

Handle HandleTable::Acquire(Object* object) {
  auto& slots = Slots();
  auto& free = FreeSlots();
  std::uint32_t index;
  if (!free.empty()) {
    index = free.back();
    free.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots.size());
    slots.push_back({});
  }
  slots[index].object = object;
  return {index, slots[index].generation};
}

void HandleTable::Release(Handle handle) {
  auto& slots = Slots();
  if (handle.index == 0 || handle.index >= slots.size()) return;
  Slot& slot = slots[handle.index];
  if (slot.generation != handle.generation) return;
  slot.object = nullptr;
  if (++slot.generation == 0) slot.generation = 1;
  FreeSlots().push_back(handle.index);
}

Object* HandleTable::Resolve(Handle handle) {
  const auto& slots = Slots();
  if (handle.index == 0 || handle.index >= slots.size()) return nullptr;
  const Slot& slot = slots[handle.index];
  return slot.generation == handle.generation ? slot.object : nullptr;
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
