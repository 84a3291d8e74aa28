#include "platform/sdl/frame_pacer.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {
// About a second of frames: long enough that a few loading frames do not
// decide, short enough that a player never sees a core spinning for long.
constexpr int kWatchWindow = 60;
// A frame shorter than this share of the refresh interval did not wait for it.
constexpr double kFastShare = 0.75;
}  // namespace

FramePacer::FramePacer(double refreshSeconds, bool vsyncClaimed)
    : refreshSeconds_(refreshSeconds), pacing_(!vsyncClaimed), nextStart_(std::numeric_limits<double>::lowest()) {}

double FramePacer::DelayAfterPresent(double now, bool windowHidden) {
  if (!pacing_ && !windowHidden && lastPresent_) Watch(now - *lastPresent_);
  lastPresent_ = now;
  if (!pacing_ && !windowHidden) return 0.0;
  nextStart_ = std::max(nextStart_ + refreshSeconds_, now);
  return nextStart_ - now;
}

void FramePacer::Watch(double period) {
  ++watchedFrames_;
  if (period < refreshSeconds_ * kFastShare) ++fastFrames_;
  if (watchedFrames_ < kWatchWindow) return;
  pacing_ = fastFrames_ * 2 > watchedFrames_;
  watchedFrames_ = 0;
  fastFrames_ = 0;
}

}  // namespace engine
