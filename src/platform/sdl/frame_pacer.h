#pragma once

#include <optional>

namespace engine {

// Keeps frames from coming faster than the display refreshes when presenting
// does not wait for the refresh: vsync refused by the driver, a software
// renderer, a compositor that ignores it, or a hidden window. Presenting that
// does wait is left alone, since sleeping as well could miss a refresh.
//
// Whether presenting waits is measured, not believed: while the pacer is off it
// watches each window of frames, and when most of them came sooner than the
// refresh would allow it paces for the rest of the run.
class FramePacer {
 public:
  // `refreshSeconds`: the display's refresh interval. `vsyncClaimed`: whether
  // the renderer says that presenting waits for it.
  FramePacer(double refreshSeconds, bool vsyncClaimed);

  // Called right after each present with the clock in seconds; returns how long
  // to sleep before the next frame starts. A late frame is not made up for by
  // shorter ones after it.
  double DelayAfterPresent(double now, bool windowHidden);

  bool Pacing() const { return pacing_; }

 private:
  void Watch(double period);

  double refreshSeconds_;
  bool pacing_;
  std::optional<double> lastPresent_;
  double nextStart_;
  int watchedFrames_ = 0;
  int fastFrames_ = 0;
};

}  // namespace engine
