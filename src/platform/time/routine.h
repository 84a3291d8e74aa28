#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "platform/time/routine_frame_pool.h"

namespace engine {

// What a suspended routine waits for. Every wait lasts at least until the next
// frame, so a routine never runs twice in the frame it suspended in.
struct Wait {
  enum class Kind { NextFrame, GameTime, RealTime };
  Kind kind = Kind::NextFrame;
  double until = 0.0;  // game or real time at which the wait ends
  std::int64_t issuedFrame = 0;

  // Whether the wait is over, against a reading of the clock taken once for many waits.
  bool IsOverAt(std::int64_t frame, double gameTime, double realTime) const {
    if (frame <= issuedFrame) return false;
    switch (kind) {
      case Kind::NextFrame:
        return true;
      case Kind::GameTime:
        return gameTime >= until;
      case Kind::RealTime:
        return realTime >= until;
    }
    return true;
  }
};

struct NextFrame {};
// Game time: stands still while the time scale is 0.
struct WaitSeconds {
  float seconds;
};
// Real time: runs at any time scale (menu slides, the music's checks).
struct WaitRealSeconds {
  float seconds;
};

// A timed routine: a C++20 coroutine the engine resumes between frames.
// Arguments are taken by value, because a lambda's captures die with the lambda.
class Routine {
 public:
  struct promise_type {
    Wait wait;
    std::exception_ptr error;

    static void* operator new(std::size_t size) { return RoutineFramePool::Allocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { RoutineFramePool::Release(frame, size); }

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(WaitSeconds w);
    std::suspend_always await_transform(WaitRealSeconds w);
    // Forwards another routine's wait unchanged (a wrapper stepping an inner routine).
    std::suspend_always await_transform(const Wait& w);
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  bool Valid() const { return static_cast<bool>(handle_); }
  bool Done() const { return !handle_ || handle_.done(); }
  // Runs the routine up to its next wait. Returns false once it has finished.
  bool Step();
  const Wait& CurrentWait() const { return handle_.promise().wait; }
  // The exception that ended the routine, once; empty otherwise.
  std::exception_ptr TakeError();

 private:
  explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
  std::coroutine_handle<promise_type> handle_;
};

// The message of an exception that ended a routine, for the log.
std::string DescribeException(const std::exception_ptr& error);

// Names one started routine; 0 is none.
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

// Makes `count` routines with `make` (never run) and lets them go, so that the
// frame pool keeps at least `count` free frames of their size (within its
// bound per size): as many of them alive at once in play ask the heap for
// nothing. The frames are shared, not held for the caller: it tops the pool
// up, it does not add to it. For an owner that knows how many of a routine
// runs at most at a time (one shot per weapon, one hide per pooled effect).
template <typename Make>
void PrewarmRoutineFrames(std::size_t count, Make make) {
  std::vector<Routine> made;
  made.reserve(count);
  for (std::size_t i = 0; i < count; ++i) made.push_back(make());
}

}  // namespace engine
