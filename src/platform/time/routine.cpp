/*
 * Turns each co_await in a routine into a Wait kept in its promise, and lets a caller drive the
 * coroutine one step at a time. Each await_transform records the wait and suspends; Step then
 * returns, and the caller reads CurrentWait, or TakeError if the body threw.
 */
#include "platform/time/routine.h"

#include "platform/time/time.h"

namespace engine {

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
  wait = {Wait::Kind::NextFrame, 0.0, Time::FrameCount()};
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitSeconds w) {
  // The end is an absolute time: 0.5 seconds asked for at game time 10.0 ends at 10.5.
  wait = {Wait::Kind::GameTime, Time::GameTime() + w.seconds, Time::FrameCount()};
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitRealSeconds w) {
  wait = {Wait::Kind::RealTime, Time::RealTime() + w.seconds, Time::FrameCount()};
  return {};
}

std::suspend_always Routine::promise_type::await_transform(const Wait& w) {
  // Deadline and issuing frame stay those of the inner routine, so forwarding does not restart its
  // wait.
  wait = w;
  return {};
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool Routine::Step() {
  if (Done()) return false;
  // A local copy: the routine may start others, and the vector holding this
  // object may move it while the body runs.
  const std::coroutine_handle<promise_type> handle = handle_;
  handle.resume();
  return !handle.done();
}

std::string DescribeException(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
}

std::exception_ptr Routine::TakeError() {
  if (!handle_) return {};
  return std::exchange(handle_.promise().error, {});
}

}  // namespace engine
