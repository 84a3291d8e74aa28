#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace engine {

// Writes one text at a time on a thread of its own, so that the flushes a
// durable write needs cost the frame nothing. The thread starts with Prepare()
// or else the first write; destroying the writer waits for the write under way.
class BackgroundWriter {
 public:
  // Writes `text` where it belongs, returning why it failed or an empty string.
  using Write = std::function<std::string(std::string_view text)>;

  explicit BackgroundWriter(Write write);
  ~BackgroundWriter();
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;

  // Starts the thread and makes room for a text of `bytes`, so that handing
  // over a write in play asks the heap for nothing.
  void Prepare(std::size_t bytes);
  // Hands over a write; only while !Busy().
  void Start(const std::string& text);
  // True from Start() until the outcome of that write is taken.
  bool Busy() const { return busy_; }
  // The outcome of the write handed over (why it failed, or an empty string)
  // once it is done, without waiting; nothing while it is under way or when
  // none was handed over.
  std::optional<std::string> TakeOutcome();
  // The same, waiting for the write to end.
  std::optional<std::string> WaitForOutcome();

 private:
  void Run();
  void StartThread();

  Write write_;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable changed_;
  // Under mutex_: the write waiting for the thread, and what became of it.
  std::string text_;
  bool waiting_ = false;
  std::optional<std::string> outcome_;
  bool stopping_ = false;
  bool busy_ = false;  // the caller's own: a write handed over and not yet taken back
};

}  // namespace engine
