#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/animation/animation_curve.h"
#include "platform/resources/asset.h"

namespace engine {

class LoadContext;

// std::fmod(elapsed, length), bit for bit, for the elapsed time of a looping clip.
double RemainderOfLoops(double elapsed, double length);

// A named function of the animated object's components, called when the clip's
// time passes `time` (the walk calls "PlayStepSound" at each footstep).
struct AnimationEvent {
  float time = 0.0f;
  std::string function;
};

// A clip file (animation/*.clip.json):
//   {"length": 0.6, "loop": true,
//    "curves": [{"path": "Body/LeftLeg", "property": "rotation", "keys": [[0, -20], [0.3, 20], [0.6, -20]]},
//               {"path": "", "property": "position", "keys": [[0, [0, 0]], [0.3, [0, 0.05]]]},
//               {"path": "Muzzle", "property": "active", "keys": [[0, true], [0.05, false]]}],
//    "events": [{"time": 0.3, "function": "PlayStepSound"}]}
// Properties and their key values: "position" [x, y], "rotation" degrees,
// "scale" [x, y] or one number, "color" a colour, "sprite" a picture path,
// "active" true or false. Times are seconds within 0..length, keys in order.
class AnimationClip final : public Asset {
 public:
  static std::unique_ptr<AnimationClip> Read(const nlohmann::json& value, LoadContext& context);

  float Length() const { return length_; }
  bool IsLooping() const { return loop_; }
  const std::vector<AnimationCurve>& Curves() const { return curves_; }
  const std::vector<AnimationEvent>& Events() const { return events_; }

  // Where a playing clip is after `elapsed` seconds: wrapped into 0..length
  // when looping, held at the length when not.
  float LocalTime(double elapsed) const;

  // Calls `fire(event)` for each event whose time the clip passes while its
  // elapsed time goes from `from` to `to` (from excluded unless
  // `includeFrom`), in time order and once for every loop a looping clip makes
  // in between. Stops early when `fire` returns false.
  template <class F>
  void ForEachEventPassed(double from, double to, bool includeFrom, F&& fire) const {
    if (events_.empty() || to < from) return;
    const double lastLoop = loop_ ? std::floor(to / length_) : 0.0;
    for (double loop = loop_ ? std::floor(from / length_) : 0.0; loop <= lastLoop; ++loop)
      for (const AnimationEvent& event : events_) {
        const double at = loop * length_ + event.time;
        if ((at > from || (includeFrom && at == from)) && at <= to && !fire(event)) return;
      }
  }

 private:
  float length_ = 1.0f;
  bool loop_ = false;
  std::vector<AnimationCurve> curves_;
  std::vector<AnimationEvent> events_;
};

}  // namespace engine
