// Frames are held to the refresh rate only when presenting does not wait for
// the display itself, and a late frame is never made up for by a burst.
#include "platform/sdl/frame_pacer.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace {

using engine::FramePacer;

constexpr double kRefresh = 1.0 / 60.0;

// A game loop on a simulated clock: each frame works, presents (waiting for the
// next refresh when the display honours vsync) and sleeps what the pacer says.
class SimulatedLoop {
 public:
  SimulatedLoop(bool vsyncClaimed, bool presentWaits) : pacer_(kRefresh, vsyncClaimed), presentWaits_(presentWaits) {}

  // The time from this frame's start to the next one's.
  double Frame(double workSeconds, bool hidden = false) {
    const double start = now_;
    now_ += workSeconds;
    if (presentWaits_ && !hidden) now_ = std::ceil(now_ / kRefresh - 1e-9) * kRefresh;
    const double delay = pacer_.DelayAfterPresent(now_, hidden);
    EXPECT_GE(delay, 0.0);
    now_ += delay;
    return now_ - start;
  }

  // The shortest frame of `count` light frames, after one that lines them up
  // with the refresh (or the pacer's first deadline).
  double ShortestOf(int count, bool hidden = false) {
    Frame(0.002, hidden);
    double shortest = 1.0;
    for (int i = 0; i < count; ++i) shortest = std::min(shortest, Frame(0.002, hidden));
    return shortest;
  }

  const FramePacer& Pacer() const { return pacer_; }

 private:
  FramePacer pacer_;
  bool presentWaits_;
  double now_ = 0.0;
};

TEST(FramePacerTest, LightFramesComeNoFasterThanTheDisplayRefreshesWhateverTheRendererClaims) {
  struct Case {
    const char* name;
    bool vsyncClaimed;
    bool presentWaits;
  };
  const Case cases[] = {
      {"vsync honoured", true, true},
      {"vsync claimed but ignored", true, false},
      {"no vsync", false, false},
  };
  for (const Case& c : cases) {
    SimulatedLoop loop(c.vsyncClaimed, c.presentWaits);
    // The first window of frames is where a claim is checked.
    loop.ShortestOf(90);
    EXPECT_NEAR(loop.ShortestOf(120), kRefresh, 1e-6) << c.name;
    EXPECT_EQ(loop.Pacer().Pacing(), !c.presentWaits) << c.name;
  }
}

TEST(FramePacerTest, PresentsThatWaitForTheDisplayAreNeverDelayedFurther) {
  SimulatedLoop loop(true, true);
  for (int i = 0; i < 300; ++i) EXPECT_NEAR(loop.Frame(i % 7 == 0 ? 0.012 : 0.004), kRefresh, 1e-6) << i;
  EXPECT_FALSE(loop.Pacer().Pacing());
}

TEST(FramePacerTest, AHiddenWindowIsPacedAndDoesNotCountAgainstVsync) {
  SimulatedLoop loop(true, true);
  EXPECT_NEAR(loop.ShortestOf(200, true), kRefresh, 1e-6);
  EXPECT_FALSE(loop.Pacer().Pacing());
  EXPECT_NEAR(loop.ShortestOf(200), kRefresh, 1e-6);
}

TEST(FramePacerTest, ALateFrameIsFollowedByFullLengthFramesNotABurst) {
  SimulatedLoop loop(false, false);
  loop.ShortestOf(10);
  EXPECT_NEAR(loop.Frame(0.1), 0.1, 1e-9);
  EXPECT_NEAR(loop.ShortestOf(30), kRefresh, 1e-6);
  // A frame slower than the display is simply not delayed.
  EXPECT_NEAR(loop.Frame(0.03), 0.03, 1e-9);
}

}  // namespace
