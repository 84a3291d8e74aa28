#include "platform/objects/hook_list.h"

#include <algorithm>

namespace engine {

std::vector<HookList::Entry>::iterator HookList::Find(std::uint64_t order) {
  return std::lower_bound(entries_.begin(), entries_.end(), order,
                          [](const Entry& entry, std::uint64_t o) { return entry.order < o; });
}

void HookList::Join(Component& component) {
  const auto at = Find(component.CreationOrder());
  if (at != entries_.end() && at->order == component.CreationOrder()) {
    at->member = Ref<Component>(&component);  // a member already, or back in the place it left
    return;
  }
  const auto index = static_cast<std::size_t>(at - entries_.begin());
  entries_.insert(at, {component.CreationOrder(), Ref<Component>(&component)});
  // Behind the walk's place: its turn in this walk has passed.
  if (walking_ && index <= cursor_) ++cursor_;
}

void HookList::Leave(const Component& component) {
  const auto at = Find(component.CreationOrder());
  if (at == entries_.end() || at->order != component.CreationOrder()) return;
  if (walking_) {
    // The walk's place stays where it is; the entry goes once the walk ends.
    at->member.Reset();
    hasHoles_ = true;
  } else {
    entries_.erase(at);
  }
}

void HookList::CandidateCreated() {
  ++candidates_;
  if (entries_.capacity() < candidates_) entries_.reserve(std::max(candidates_, 2 * entries_.capacity()));
}

void HookList::RemoveHoles() {
  std::erase_if(entries_, [](const Entry& entry) { return !entry.member; });
  hasHoles_ = false;
}

}  // namespace engine
