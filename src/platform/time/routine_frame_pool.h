#pragma once

#include <cstddef>

namespace engine {

// Where routine frames come from. A weapon starts a routine for every shot and
// a projectile one for every flight, so frames taken from the heap each time
// would make firing allocate; finished frames are kept instead, sorted by size,
// and handed to the next routine of that size. Each thread keeps its own frames
// and gives them back to the heap when it ends; large frames, and frames beyond
// what a size keeps, go straight to the heap. Under the address sanitizer a kept
// frame is poisoned, so touching a finished routine is still reported until its
// frame is handed out again.
class RoutineFramePool {
 public:
  static void* Allocate(std::size_t size);
  // `size` as it was asked for when the frame was allocated.
  static void Release(void* frame, std::size_t size) noexcept;
  // Frames kept on this thread for reuse.
  static std::size_t HeldFrames();

  // Frames up to this size are kept, at most `kMaxHeldPerSize` of each size.
  static constexpr std::size_t kLargestKept = 2048;
  static constexpr std::size_t kMaxHeldPerSize = 256;
};

}  // namespace engine
