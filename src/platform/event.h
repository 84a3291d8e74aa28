#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// A multicast callback list. Handlers run in subscription order. A handler may
// subscribe or unsubscribe (itself or others) while the event is being invoked:
// removed handlers are skipped, added ones wait for the next invocation.
template <class... Args>
class Event {
 public:
  using Token = std::uint64_t;

  Token Subscribe(std::function<void(Args...)> handler) {
    const Token token = ++lastToken_;
    handlers_.push_back({token, std::make_unique<std::function<void(Args...)>>(std::move(handler))});
    return token;
  }

  void Unsubscribe(Token token) {
    for (Entry& entry : handlers_)
      if (entry.token == token) {
        entry.token = 0;
        removed_ = true;
      }
    if (depth_ == 0) Compact();
  }

  void Invoke(Args... args) {
    ++depth_;
    const std::size_t count = handlers_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (handlers_[i].token == 0) continue;
      // Through the pointer: a handler that subscribes may reallocate the vector.
      std::function<void(Args...)>* handler = handlers_[i].handler.get();
      (*handler)(args...);
    }
    if (--depth_ == 0) Compact();
  }

  std::size_t Count() const {
    std::size_t n = 0;
    for (const Entry& entry : handlers_) n += entry.token != 0;
    return n;
  }
  bool Empty() const { return Count() == 0; }
  void Clear() {
    for (Entry& entry : handlers_) entry.token = 0;
    removed_ = true;
    if (depth_ == 0) Compact();
  }

 private:
  struct Entry {
    Token token;
    std::unique_ptr<std::function<void(Args...)>> handler;
  };

  void Compact() {
    if (!removed_) return;
    std::erase_if(handlers_, [](const Entry& e) { return e.token == 0; });
    removed_ = false;
  }

  std::vector<Entry> handlers_;
  Token lastToken_ = 0;
  int depth_ = 0;
  bool removed_ = false;
};

}  // namespace engine
