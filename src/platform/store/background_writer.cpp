#include "platform/store/background_writer.h"

#include <utility>

namespace engine {

BackgroundWriter::BackgroundWriter(Write write) : write_(std::move(write)) {}

BackgroundWriter::~BackgroundWriter() {
  if (!thread_.joinable()) return;
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  // The thread finishes the write waiting or under way before it ends.
  thread_.join();
}

void BackgroundWriter::Prepare(std::size_t bytes) {
  {
    const std::lock_guard lock(mutex_);
    text_.reserve(bytes);
  }
  StartThread();
}

void BackgroundWriter::Start(const std::string& text) {
  {
    const std::lock_guard lock(mutex_);
    // Assigned into the same string each time, which keeps its room.
    text_ = text;
    waiting_ = true;
    outcome_.reset();
  }
  busy_ = true;
  StartThread();
  changed_.notify_all();
}

void BackgroundWriter::StartThread() {
  if (!thread_.joinable()) thread_ = std::thread(&BackgroundWriter::Run, this);
}

std::optional<std::string> BackgroundWriter::TakeOutcome() {
  if (!busy_) return std::nullopt;
  const std::lock_guard lock(mutex_);
  if (!outcome_) return std::nullopt;
  busy_ = false;
  return std::exchange(outcome_, std::nullopt);
}

std::optional<std::string> BackgroundWriter::WaitForOutcome() {
  if (!busy_) return std::nullopt;
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return outcome_.has_value(); });
  busy_ = false;
  return std::exchange(outcome_, std::nullopt);
}

void BackgroundWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return waiting_ || stopping_; });
    if (!waiting_) return;
    waiting_ = false;
    // The text stays put while it is written: a new write is handed over only
    // once the caller took this one's outcome.
    lock.unlock();
    std::string error = write_(text_);
    lock.lock();
    outcome_ = std::move(error);
    changed_.notify_all();
  }
}

}  // namespace engine
