#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/resources/asset.h"

namespace engine {

class AnimationClip;
class LoadContext;
class StateBehaviour;
class StateBehaviourType;

enum class AnimatorParameterType { Bool, Float, Int, Trigger };
// As controller files write it: "bool", "float", "int", "trigger".
std::string_view ParameterTypeName(AnimatorParameterType type);

// A parameter's value; the member that counts follows the parameter's type
// (a trigger is a flag).
struct AnimatorValue {
  bool flag = false;
  int integer = 0;
  float number = 0.0f;
};

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  AnimatorValue initial;
};

enum class ConditionMode { True, False, Greater, Less, Equals, NotEquals };

struct AnimatorCondition {
  std::size_t parameter = 0;  // index in Parameters()
  ConditionMode mode = ConditionMode::True;
  AnimatorValue threshold;
};

struct StateBehaviourEntry {
  const StateBehaviourType* type = nullptr;
  std::unique_ptr<StateBehaviour> prototype;  // with the fields the file sets; each animator copies it
};

struct AnimatorState {
  std::string name;
  const AnimationClip* clip = nullptr;  // none: the state poses nothing and its normalised time counts seconds
  float speed = 1.0f;
  std::vector<StateBehaviourEntry> behaviours;
};

struct AnimatorTransition {
  static constexpr std::size_t kAnyState = static_cast<std::size_t>(-1);
  std::size_t from = kAnyState;  // index in States(), or kAnyState
  std::size_t to = 0;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 0.0f;  // normalised time of the source state's clip
};

// A controller file (animation/*.controller.json):
//   {"parameters": [{"name": "IsMove", "type": "bool", "default": false}, {"name": "MoveSpeed", "type": "float"},
//                   {"name": "Shot", "type": "trigger"}],
//    "default_state": "Idle",
//    "states": [{"name": "Idle", "clip": "animation/hero_idle.clip.json", "speed": 1, "behaviours": [...]}],
//    "transitions": [{"from": "Idle", "to": "Walk", "conditions": [{"parameter": "IsMove", "mode": "true"}],
//                     "exit_time": null, "duration": 0},
//                    {"from": "any", "to": "Death", "conditions": [{"parameter": "IsDead", "mode": "true"}]}]}
// Condition modes: "true"/"false" for bools; "greater", "less", "equals",
// "not_equals" with a "threshold" for floats and ints; a trigger is only
// named. A transition needs conditions, an exit time or both; it switches at
// once ("duration" may only be 0: clips are not cross-faded).
class AnimatorController final : public Asset {
 public:
  static std::unique_ptr<AnimatorController> Read(const nlohmann::json& value, LoadContext& context);
  ~AnimatorController() override;

  const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
  const std::vector<AnimatorState>& States() const { return states_; }
  // Any-state transitions first, then the others, each in file order: the
  // order in which they are tried.
  const std::vector<AnimatorTransition>& Transitions() const { return transitions_; }
  // The indices of those that can leave `state` (its own, and the any-state
  // ones that lead elsewhere), in the same order: what an animator in that
  // state tries every frame.
  const std::vector<std::size_t>& TransitionsTriedIn(std::size_t state) const { return triedIn_[state].indices; }
  // Whether one of those waits for an exit time: whether the time in `state`
  // alone can let one through.
  bool TriesExitTimeIn(std::size_t state) const { return triedIn_[state].exitTime; }
  std::size_t DefaultState() const { return defaultState_; }

  // By name, without allocating; -1 when absent.
  int ParameterIndex(std::string_view name) const;
  int StateIndex(std::string_view name) const;

 private:
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorState> states_;
  std::vector<AnimatorTransition> transitions_;
  struct Tried {
    std::vector<std::size_t> indices;
    bool exitTime = false;
  };
  std::vector<Tried> triedIn_;  // by state
  std::size_t defaultState_ = 0;
};

}  // namespace engine
