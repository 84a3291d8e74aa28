#pragma once

#include <cstddef>
#include <memory>
#include <memory_resource>

namespace engine {

// Room for a container that gains entries during play (a profile key set at a
// level's end, a sound's first play): taken from the heap once, when its owner
// is made, and handed out and reused from then on, so that a new entry asks
// the heap for nothing until the room is used up. Past it, the heap again.
class ReservedPool {
 public:
  explicit ReservedPool(std::size_t bytes)
      : room_(std::make_unique<std::byte[]>(bytes)), arena_(room_.get(), bytes), pool_(&arena_) {}
  ReservedPool(const ReservedPool&) = delete;
  ReservedPool& operator=(const ReservedPool&) = delete;

  std::pmr::memory_resource* Resource() { return &pool_; }

 private:
  std::unique_ptr<std::byte[]> room_;
  std::pmr::monotonic_buffer_resource arena_;  // gives the pool its chunks, never takes them back
  std::pmr::unsynchronized_pool_resource pool_;  // takes freed entries back for the next ones
};

}  // namespace engine
