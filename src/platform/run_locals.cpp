#include "platform/run_locals.h"

namespace engine {

std::size_t RunLocals::NextSlot() {
  static std::size_t next = 0;
  return next++;
}

void RunLocals::Clear() {
  // Taken out first: a value asking for another while it is destroyed gets a
  // fresh one rather than a half-destroyed one.
  std::vector<std::unique_ptr<Value>> owned = std::move(owned_);
  owned_.clear();
  bySlot_.clear();
  while (!owned.empty()) owned.pop_back();
}

}  // namespace engine
