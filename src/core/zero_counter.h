/*
 * Lets several holders switch something on independently: it reads true until as many decrements
 * as increments have arrived.
 */
#pragma once

#include <cstdint>

namespace game {

// Counts overlapping "on" requests; never below zero.
struct ZeroCounter {
  std::int32_t state = 0;

  ZeroCounter& operator++() {
    ++state;
    return *this;
  }
  ZeroCounter& operator--() {
    // A surplus decrement is dropped, not owed: after -- at 0, one ++ gives 1 and reads true.
    if (state > 0) --state;
    return *this;
  }
  ZeroCounter operator++(int) {
    ZeroCounter before = *this;
    ++*this;
    return before;
  }
  ZeroCounter operator--(int) {
    ZeroCounter before = *this;
    --*this;
    return before;
  }
  explicit operator bool() const { return state > 0; }
  void Clear() { state = 0; }
};

}  // namespace game
