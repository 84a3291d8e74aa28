#include "platform/time/routine_frame_pool.h"

#include <array>
#include <new>

#include <sanitizer/asan_interface.h>

namespace engine {

namespace {

// Sizes are rounded up to whole granules, so that every frame kept for a size
// class is large enough for any frame of that class.
constexpr std::size_t kGranule = 64;
constexpr std::size_t kSizeClasses = RoutineFramePool::kLargestKept / kGranule;

constexpr std::size_t SizeClassOf(std::size_t size) { return (size + kGranule - 1) / kGranule - 1; }
constexpr std::size_t BytesOf(std::size_t sizeClass) { return (sizeClass + 1) * kGranule; }
constexpr bool Kept(std::size_t size) { return size > 0 && size <= RoutineFramePool::kLargestKept; }

// A kept frame's first bytes link it to the next kept frame of its size.
struct KeptFrame {
  KeptFrame* next;
};

class FrameShelves {
 public:
  constexpr FrameShelves() = default;
  FrameShelves(const FrameShelves&) = delete;
  FrameShelves& operator=(const FrameShelves&) = delete;
  ~FrameShelves();

  void* Take(std::size_t sizeClass);
  bool Put(void* frame, std::size_t sizeClass);
  std::size_t Held() const { return held_; }

 private:
  std::array<KeptFrame*, kSizeClasses> top_{};
  std::array<std::size_t, kSizeClasses> count_{};
  std::size_t held_ = 0;
};

// Set once this thread's shelves are gone: frames that finish during the
// thread's last destructors go straight back to the heap.
thread_local constinit bool shelvesGone = false;
thread_local constinit FrameShelves shelves;

void* FrameShelves::Take(std::size_t sizeClass) {
  KeptFrame* frame = top_[sizeClass];
  if (!frame) return nullptr;
  ASAN_UNPOISON_MEMORY_REGION(frame, BytesOf(sizeClass));
  top_[sizeClass] = frame->next;
  --count_[sizeClass];
  --held_;
  return frame;
}

bool FrameShelves::Put(void* memory, std::size_t sizeClass) {
  if (count_[sizeClass] == RoutineFramePool::kMaxHeldPerSize) return false;
  auto* frame = ::new (memory) KeptFrame{top_[sizeClass]};
  ASAN_POISON_MEMORY_REGION(frame, BytesOf(sizeClass));
  top_[sizeClass] = frame;
  ++count_[sizeClass];
  ++held_;
  return true;
}

FrameShelves::~FrameShelves() {
  shelvesGone = true;
  for (std::size_t sizeClass = 0; sizeClass < kSizeClasses; ++sizeClass)
    while (void* frame = Take(sizeClass)) ::operator delete(frame);
}

}  // namespace

void* RoutineFramePool::Allocate(std::size_t size) {
  if (!Kept(size)) return ::operator new(size);
  const std::size_t sizeClass = SizeClassOf(size);
  if (!shelvesGone)
    if (void* frame = shelves.Take(sizeClass)) return frame;
  return ::operator new(BytesOf(sizeClass));
}

void RoutineFramePool::Release(void* frame, std::size_t size) noexcept {
  if (!frame) return;
  if (Kept(size) && !shelvesGone && shelves.Put(frame, SizeClassOf(size))) return;
  ::operator delete(frame);
}

std::size_t RoutineFramePool::HeldFrames() { return shelvesGone ? 0 : shelves.Held(); }

}  // namespace engine
