#pragma once

#include <cstdint>
#include <vector>

#include "platform/objects/component.h"

namespace engine {

// The components one per-frame hook is called on, in creation order: only
// those live (enabled, on an active object) and not resting, so that a frame's
// walk costs what it calls, not what waits (a hidden menu, enemies far off
// screen). Members join and leave as they change, also while the list is
// walked: one joining ahead of the walk's place is called in its turn, one
// behind it waits for the next walk, as do components created during the walk.
// Only the frame loop walks, never from inside a walk of the same list.
class HookList {
 public:
  // A component with the hook was created, or one was destroyed: the list
  // keeps room for every one, so that joining in play asks the heap for nothing.
  void CandidateCreated();
  void CandidateDestroyed() { --candidates_; }

  void Join(Component& component);
  void Leave(const Component& component);

  // Calls `hook` on each member created up to `lastOrder` that is not being
  // destroyed.
  template <class F>
  void Walk(F& hook, std::uint64_t lastOrder) {
    walking_ = true;
    for (cursor_ = 0; cursor_ < entries_.size() && entries_[cursor_].order <= lastOrder; ++cursor_) {
      Component* c = entries_[cursor_].member.Get();
      if (c && !c->IsBeingDestroyed()) hook(*c);
    }
    walking_ = false;
    if (hasHoles_) RemoveHoles();
  }

 private:
  struct Entry {
    std::uint64_t order;
    Ref<Component> member;  // empty: it left during a walk, and the entry goes after it
  };
  std::vector<Entry>::iterator Find(std::uint64_t order);
  void RemoveHoles();

  std::vector<Entry> entries_;
  std::size_t candidates_ = 0;
  std::size_t cursor_ = 0;  // the entry being called while walking
  bool walking_ = false;
  bool hasHoles_ = false;
};

}  // namespace engine
