#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/animation/animator_controller.h"
#include "platform/animation/clip_binding.h"
#include "platform/objects/component.h"
#include "platform/resources/fields_fwd.h"

namespace engine {

class StateBehaviour;

// An animation state machine on a scene object: the parameters, states and
// transitions of its controller, posing the object and its children with the
// current state's clip and calling the clip's events on the object's
// components. Evaluated once a frame while active and enabled, after the timed
// routines and before the late updates, in the order the animators were
// enabled. It keeps its state and parameters while disabled.
//
// Each frame: the current state's time advances by the scaled frame time ×
// the state's speed and the clip events passed fire; then the first transition
// that holds (any-state ones first, then those of the current state, each in
// file order) switches state, consuming the triggers it names; then the clip
// poses the objects. An exit time holds once the state's normalised time has
// reached it. A state shows its first pose in the frame it is entered, and its
// events at time 0 fire then. An any-state transition never re-enters the
// state it leads to.
class Animator final : public Behaviour {
 public:
  ~Animator() override;

  const AnimatorController* Controller() const { return controller_; }
  // A new controller starts over: its default state (entered at the next
  // evaluation) and its parameters' defaults. Setting the current one changes nothing.
  void SetController(const AnimatorController* controller);

  // Parameters by name. A name the controller does not have, or of another
  // type, is reported as an error and changes nothing (reads give the type's
  // default). Bools and triggers are both flags and may be set either way; only
  // triggers are consumed by the transitions they let through.
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  // A trigger stays set until a transition that names it is taken.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);

  // Switches to the state now, running the exit and entry hooks during the
  // call, and plays its clip from the start. False (and an error line) when
  // the controller has no such state.
  bool Play(std::string_view stateName);
  // Empty when there is no controller.
  std::string_view CurrentStateName() const;
  // Time in the current state over its clip's length: 0.5 halfway, 1 at the
  // end, 2.5 halfway through the third loop of a looping clip.
  float NormalizedTime() const;

  // The animation step of the frame.
  void Evaluate(float deltaTime);

  static void DescribeFields(Fields<Animator>& f);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // One way of reaching a parameter, for type checks and messages.
  struct Access {
    enum class Kind { Flag, Float, Int } kind;
    std::string_view verb;  // "set"
    std::string_view as;    // "a bool"
  };

  // Builds the run-time state of a controller given by file; false when none.
  bool Bind();
  void EnterState(std::size_t state);
  void RunHooks(std::size_t state, void (StateBehaviour::*hook)(Animator&));
  // Moves the current state's time on and fires the events passed; false
  // when an event changed the state or the controller.
  bool Advance(float deltaTime);
  // The transition to take now, if any. Not tried again while the state, the
  // parameters and, where an exit time counts, the time are as when none held.
  const AnimatorTransition* FindTransition();
  bool Holds(const AnimatorCondition& condition) const;

  // -1 (and an error line) when there is no such parameter of that kind.
  int FindParameter(std::string_view name, const Access& access) const;
  AnimatorValue* Value(std::string_view name, const Access& access);
  AnimatorValue ValueOf(std::string_view name, const Access& access) const;
  // Sets a value, counting it as a change only when it is one.
  template <class T>
  void Change(T& value, T to) {
    if (value == to) return;
    value = to;
    ++valuesSerial_;
  }

  const AnimatorController* controller_ = nullptr;
  const AnimatorController* bound_ = nullptr;  // the controller the state below belongs to
  std::vector<AnimatorValue> values_;
  std::vector<std::vector<std::unique_ptr<StateBehaviour>>> behaviours_;  // by state
  std::size_t state_ = 0;
  bool entered_ = false;             // the current state's entry hooks have run
  bool startEventsPending_ = false;  // its events at time 0 have not fired yet
  double stateTime_ = 0.0;           // clip seconds since the state was entered
  std::uint64_t stateSerial_ = 0;    // counts state changes, to notice those made by hooks and events
  std::uint64_t valuesSerial_ = 0;   // counts parameter changes
  // The two counts when no transition held and none waited for an exit time.
  std::uint64_t heldNoneInState_ = static_cast<std::uint64_t>(-1);
  std::uint64_t heldNoneWithValues_ = 0;
  int hookDepth_ = 0;
  ClipBinding binding_;
};

}  // namespace engine
