#pragma once

#include <cstddef>
#include <memory>
#include <memory_resource>
#include <utility>

namespace engine {

// Room for a container that gains entries during play (a profile key set at a
// level's end, a sound's first play, a weapon picked up): taken from the heap
// once, when its owner is made, and handed out and reused from then on, so that
// a new entry asks the heap for nothing until the room is used up. Past it, the
// heap again.
class ReservedPool {
 public:
  explicit ReservedPool(std::size_t bytes)
      : room_(std::make_unique<std::byte[]>(bytes)), arena_(room_.get(), bytes), pool_(&arena_) {}
  ReservedPool(const ReservedPool&) = delete;
  ReservedPool& operator=(const ReservedPool&) = delete;

  std::pmr::memory_resource* Resource() { return &pool_; }

  // An object made in the pool, given back to it when it is deleted.
  struct Delete {
    std::pmr::memory_resource* resource;
    template <typename T>
    void operator()(T* object) const {
      std::pmr::polymorphic_allocator<>(resource).delete_object(object);
    }
  };
  template <typename T>
  using Owned = std::unique_ptr<T, Delete>;
  template <typename T, typename... Args>
  Owned<T> Make(Args&&... args) {
    return Owned<T>(std::pmr::polymorphic_allocator<>(&pool_).new_object<T>(std::forward<Args>(args)...),
                    Delete{&pool_});
  }

 private:
  std::unique_ptr<std::byte[]> room_;
  std::pmr::monotonic_buffer_resource arena_;    // gives the pool its chunks, never takes them back
  std::pmr::unsynchronized_pool_resource pool_;  // takes freed entries back for the next ones
};

}  // namespace engine
