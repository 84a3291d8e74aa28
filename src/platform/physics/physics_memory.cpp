/*
 * Serves a request from the free list of its size class, then from the reserve, then from the
 * heap. A header in front of each block records its class and origin, so Free needs only the
 * pointer. Freed blocks of a class go to the front of its list and are taken again from there.
 */
#include "platform/physics/physics_memory.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {

void* FromHeap(std::size_t bytes) {
  void* memory = std::malloc(bytes);
  if (!memory) {
    // The library cannot go on without it, and would not have either.
    std::fputs("Out of memory for the physics world\n", stderr);
    std::abort();
  }
  return memory;
}

}  // namespace

PhysicsMemory::~PhysicsMemory() {
  for (Header* free : freeLists_)
    for (Header* next = nullptr; free; free = next) {
      // Read before the block is freed, since the link lies inside it. Reserve blocks are skipped:
      // they go with the reserve, after the walk.
      next = free->nextFree;
      if (free->fromHeap) std::free(free);
    }
  std::free(reserve_);
}

// Rounds up to a power of two: 64 bytes or fewer give class 6, 65 give class 7, and more than 2^22
// give kHeapOnly.
std::int32_t PhysicsMemory::ClassOf(std::size_t size) {
  std::int32_t sizeClass = kSmallestClass;
  while ((std::size_t{1} << sizeClass) < size) {
    if (++sizeClass > kLargestClass) return kHeapOnly;
  }
  return sizeClass;
}

void* PhysicsMemory::Allocate(std::size_t size) {
  const std::int32_t sizeClass = ClassOf(size);
  Header* header = nullptr;
  if (sizeClass == kHeapOnly) {
    header = static_cast<Header*>(FromHeap(sizeof(Header) + size));
    header->sizeClass = kHeapOnly;
    header->fromHeap = true;
  } else if (Header* free = freeLists_[static_cast<std::size_t>(sizeClass)]) {
    freeLists_[static_cast<std::size_t>(sizeClass)] = free->nextFree;
    header = free;
  } else {
    header = Carve(sizeClass);
  }
  header->nextFree = nullptr;
  ++blocksInUse_;
  return header + 1;
}

PhysicsMemory::Header* PhysicsMemory::Carve(std::int32_t sizeClass) {
  const std::size_t bytes = sizeof(Header) + (std::size_t{1} << sizeClass);
  if (!reserve_ && reserveBytes_ > 0) reserve_ = static_cast<unsigned char*>(FromHeap(reserveBytes_));
  Header* header = nullptr;
  // A block that does not fit leaves reserveUsed_ alone, so a smaller one may still be carved from
  // the rest later.
  if (reserveUsed_ + bytes <= reserveBytes_) {
    header = reinterpret_cast<Header*>(reserve_ + reserveUsed_);
    reserveUsed_ += bytes;
    header->fromHeap = false;
  } else {
    header = static_cast<Header*>(FromHeap(bytes));
    header->fromHeap = true;
  }
  header->sizeClass = sizeClass;
  return header;
}

void PhysicsMemory::Free(void* memory) {
  if (!memory) return;
  Header* header = static_cast<Header*>(memory) - 1;
  --blocksInUse_;
  if (header->sizeClass == kHeapOnly) {
    std::free(header);
    return;
  }
  Header*& list = freeLists_[static_cast<std::size_t>(header->sizeClass)];
  header->nextFree = list;
  list = header;
}

PhysicsMemory& PhysicsMemory::Library() {
  // Process-wide on purpose, like the library's memory functions it serves:
  // worlds of every run take from it, and it is never destroyed, so that a
  // world destroyed at exit still has it.
  static PhysicsMemory* const memory = new PhysicsMemory();
  return *memory;
}

}  // namespace engine
