#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

// The memory the physics library asks for, kept by size class once freed and
// carved fresh from a reserve taken on the first request, so that the library
// growing a tree or a buffer in play (a new most of bodies at once, a pooled
// bullet's shapes built again) asks the heap for nothing. Requests larger than
// the largest class, and any once the reserve is used up, go to the heap as
// before. Blocks never go back to the heap; their classes take them again.
class PhysicsMemory {
 public:
  // The classes hold 2^kSmallestClass .. 2^kLargestClass bytes.
  static constexpr int kSmallestClass = 6;
  static constexpr int kLargestClass = 22;
  static constexpr std::size_t kDefaultReserve = std::size_t{8} << 20;

  explicit PhysicsMemory(std::size_t reserveBytes = kDefaultReserve) : reserveBytes_(reserveBytes) {}
  ~PhysicsMemory();
  PhysicsMemory(const PhysicsMemory&) = delete;
  PhysicsMemory& operator=(const PhysicsMemory&) = delete;

  // Aligned for any type; never null for a size of at least 1 (a failed heap
  // request ends the program, as the library's own would).
  void* Allocate(std::size_t size);
  // Takes null, and only what Allocate of this same object handed out.
  void Free(void* memory);

  // Blocks handed out and not freed.
  std::size_t BlocksInUse() const { return blocksInUse_; }
  // Bytes of the reserve carved into blocks so far.
  std::size_t ReserveUsed() const { return reserveUsed_; }

  // The one the physics library's memory functions use, for the process.
  static PhysicsMemory& Library();

 private:
  // Before each block, keeping what follows it aligned.
  struct alignas(std::max_align_t) Header {
    std::int32_t sizeClass;  // kHeapOnly for one too large for any class
    bool fromHeap;           // not carved from the reserve
    Header* nextFree;        // while in its class's free list
  };
  static constexpr std::int32_t kHeapOnly = -1;

  static std::int32_t ClassOf(std::size_t size);
  Header* Carve(std::int32_t sizeClass);

  std::size_t reserveBytes_;
  unsigned char* reserve_ = nullptr;
  std::size_t reserveUsed_ = 0;
  std::array<Header*, kLargestClass + 1> freeLists_{};
  std::size_t blocksInUse_ = 0;
};

}  // namespace engine
