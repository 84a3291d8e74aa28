#include "platform/objects/object.h"

namespace engine {

Handle HandleTable::Acquire(Object* object, std::uint64_t objectId) {
  RunState* run = RunState::Current();
  return run ? run->handles_.Acquire(object, objectId) : Handle{};
}

void HandleTable::Release(Handle handle) {
  if (RunState* run = RunState::Current()) run->handles_.Release(handle);
}

namespace {
// Process-wide, not per run: handle generations come from ids, and an id never
// repeating is what keeps a handle of an earlier run from matching.
std::uint64_t NextObjectId() {
  static std::uint64_t next = 1;
  return next++;
}
}  // namespace

Object::Object(std::string name)
    : name_(std::move(name)), id_(NextObjectId()), handle_(HandleTable::Acquire(this, id_)) {}

Object::~Object() { HandleTable::Release(handle_); }

}  // namespace engine
