/*
 * Runs a controller's state machine and poses the object from the current state's clip. Evaluate
 * binds the controller if it changed, enters the default state the first time, advances the time
 * and fires the clip's events, takes at most one transition and then applies the pose. Event
 * functions and state hooks run in the middle of this and may play another state, so stateSerial_
 * is compared around such calls to notice that the state was replaced. Parameter values persist
 * between steps and are what the transitions' conditions test.
 */
#include "platform/animation/animator.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/animation/animation_clip.h"
#include "platform/animation/animation_system.h"
#include "platform/animation/state_behaviour.h"
#include "platform/log.h"
#include "platform/objects/game_object.h"
#include "platform/resources/type_registry.h"
#include "platform/runtime.h"

namespace engine {

namespace {

[[maybe_unused]] const bool registered = RegisterComponent<Animator>("Animator");

}  // namespace

Animator::~Animator() = default;

void Animator::DescribeFields(Fields<Animator>& f) { f.Add("controller", &Animator::controller_); }

void Animator::OnCreate() { Bind(); }
void Animator::OnEnable() { Runtime::Current().GetAnimation().Add(*this); }
void Animator::OnDisable() { Runtime::Current().GetAnimation().Remove(*this); }

void Animator::SetController(const AnimatorController* controller) {
  if (hookDepth_ > 0) {
    // The hook running belongs to the state machine it would replace.
    Log::Error("A state behaviour cannot change the controller of its animator", &GetGameObject());
    return;
  }
  controller_ = controller;
  Bind();
}

// Rebuilds everything that depends on the controller when it differs from the one bound, and tells
// whether there is one. With nothing changed it costs one comparison, so Evaluate, Play and the
// setters can all begin with it.
bool Animator::Bind() {
  if (bound_ == controller_) return bound_ != nullptr;
  bound_ = controller_;
  values_.clear();
  behaviours_.clear();
  entered_ = false;
  startEventsPending_ = false;
  stateTime_ = 0.0;
  // Tells an Advance or hook loop still running that its state is gone, so it stops.
  ++stateSerial_;
  binding_.Bind(nullptr, GetGameObject());
  if (!bound_) return false;
  // values_ keeps the order of Parameters(), because conditions index both with the same number.
  for (const AnimatorParameter& parameter : bound_->Parameters()) values_.push_back(parameter.initial);
  behaviours_.resize(bound_->States().size());
  std::size_t mostCurves = 0;
  for (std::size_t s = 0; s < bound_->States().size(); ++s) {
    const AnimatorState& state = bound_->States()[s];
    // Each animator runs its own copies, so what a behaviour stores is not shared with other
    // animators of the same controller.
    for (const StateBehaviourEntry& entry : state.behaviours)
      behaviours_[s].push_back(entry.type->Copy(*entry.prototype));
    if (state.clip) mostCurves = std::max(mostCurves, state.clip->Curves().size());
  }
  // Sized for the state with the most curves, since any state's clip may be bound later.
  binding_.Reserve(mostCurves);
  state_ = bound_->DefaultState();
  return true;
}

void Animator::Evaluate(float deltaTime) {
  if (!Bind()) return;
  if (!entered_) EnterState(state_);
  // False means an event function replaced the state or controller; the rest of the step, posing
  // included, is left out.
  if (!Advance(deltaTime)) return;
  if (const AnimatorTransition* transition = FindTransition()) {
    // Only the triggers of the transition taken are used up. They are cleared before EnterState,
    // so a trigger fired again by one of its hooks stays set.
    for (const AnimatorCondition& condition : transition->conditions)
      if (bound_->Parameters()[condition.parameter].type == AnimatorParameterType::Trigger)
        Change(values_[condition.parameter].flag, false);
    EnterState(transition->to);
    // Adds no time but fires the new state's events at time 0. Its own transitions wait for the
    // next step.
    if (!Advance(0.0f)) return;
  }
  if (const AnimationClip* clip = bound_->States()[state_].clip) binding_.Apply(clip->LocalTime(stateTime_));
}

// Leaves the current state, if one was entered, and enters `state`. Entering the current state
// again is allowed: it runs both kinds of hooks and restarts the time.
void Animator::EnterState(std::size_t state) {
  if (entered_) {
    entered_ = false;  // so that an exit hook playing a state does not leave this one twice
    const std::uint64_t serial = stateSerial_;
    RunHooks(state_, &StateBehaviour::OnStateExit);
    if (serial != stateSerial_) return;  // an exit hook played another state
  }
  state_ = state;
  entered_ = true;
  startEventsPending_ = true;
  stateTime_ = 0.0;
  // Raised before the enter hooks, so that RunHooks starts from the new number and sees when a
  // hook plays yet another state.
  ++stateSerial_;
  // Bound before the hooks: if an enter hook plays another state, that state's binding comes later
  // and must remain.
  binding_.Bind(bound_->States()[state].clip, GetGameObject());
  RunHooks(state, &StateBehaviour::OnStateEnter);
}

// Calls one hook on a state's behaviours in order and stops once a hook has changed the state.
// hookDepth_ makes SetController refuse meanwhile, as Bind would clear the list being walked. It
// is a count because a hook that plays a state starts a nested run.
void Animator::RunHooks(std::size_t state, void (StateBehaviour::*hook)(Animator&)) {
  const std::uint64_t serial = stateSerial_;
  ++hookDepth_;
  for (std::size_t i = 0; i < behaviours_[state].size() && serial == stateSerial_; ++i)
    (behaviours_[state][i].get()->*hook)(*this);
  --hookDepth_;
}

// Moves the state's time on and fires the events passed. After a false result the caller must not
// go on with the state it had.
bool Animator::Advance(float deltaTime) {
  const AnimatorState& state = bound_->States()[state_];
  const double from = stateTime_;
  const bool fromStart = startEventsPending_;
  startEventsPending_ = false;
  // The first call after entering adds no time, so the clip is first posed at 0 and events at 0
  // are included. After that, a speed of 2 and a step of 0.25 add 0.5.
  if (!fromStart) stateTime_ += static_cast<double>(deltaTime) * state.speed;
  if (!state.clip) return true;
  const std::uint64_t serial = stateSerial_;
  state.clip->ForEachEventPassed(from, stateTime_, fromStart, [&](const AnimationEvent& event) {
    CallEventFunction(GetGameObject(), event.function);
    return serial == stateSerial_ && bound_ == controller_;
  });
  return serial == stateSerial_ && bound_ == controller_;
}

// Returns the first transition, in the order tried, whose exit time is reached and whose
// conditions all hold, or null.
const AnimatorTransition* Animator::FindTransition() {
  // The last search in this same state with these same values found nothing, so a new one would
  // not either.
  if (heldNoneInState_ == stateSerial_ && heldNoneWithValues_ == valuesSerial_) return nullptr;
  for (const std::size_t tried : bound_->TransitionsTriedIn(state_)) {
    const AnimatorTransition& transition = bound_->Transitions()[tried];
    // Exit times count clip lengths: 0.75 on a clip of 2 seconds is reached at 1.5 seconds.
    if (transition.hasExitTime && NormalizedTime() < transition.exitTime) continue;
    // Stays true when there are no conditions, so such a transition is taken at once or when its
    // exit time comes.
    bool holds = true;
    for (const AnimatorCondition& condition : transition.conditions) holds = holds && Holds(condition);
    if (holds) return &transition;
  }
  // An exit time can be reached by the passing of time alone, so a fruitless search is remembered
  // only for states without one.
  if (!bound_->TriesExitTimeIn(state_)) {
    heldNoneInState_ = stateSerial_;
    heldNoneWithValues_ = valuesSerial_;
  }
  return nullptr;
}

bool Animator::Holds(const AnimatorCondition& condition) const {
  const AnimatorValue& value = values_[condition.parameter];
  const bool isFloat = bound_->Parameters()[condition.parameter].type == AnimatorParameterType::Float;
  // A double holds any int or float exactly, so one set of comparisons serves both: 16777217 stays
  // apart from 16777216, which a float would merge.
  const double actual = isFloat ? static_cast<double>(value.number) : static_cast<double>(value.integer);
  const double threshold =
      isFloat ? static_cast<double>(condition.threshold.number) : static_cast<double>(condition.threshold.integer);
  switch (condition.mode) {
    case ConditionMode::True:
      return value.flag;
    case ConditionMode::False:
      return !value.flag;
    case ConditionMode::Greater:
      return actual > threshold;
    case ConditionMode::Less:
      return actual < threshold;
    case ConditionMode::Equals:
      return actual == threshold;
    case ConditionMode::NotEquals:
      return actual != threshold;
  }
  return false;
}

bool Animator::Play(std::string_view stateName) {
  if (!Bind()) {
    Log::Error(fmt::format("Animator: cannot play \"{}\": there is no controller", stateName), &GetGameObject());
    return false;
  }
  const int state = bound_->StateIndex(stateName);
  if (state < 0) {
    Log::Error(fmt::format("Animator: cannot play \"{}\": {} has no such state", stateName, bound_->Path()),
               &GetGameObject());
    return false;
  }
  // Hooks run before this returns. If an exit hook plays another state, that one stays, and the
  // result is still true.
  EnterState(static_cast<std::size_t>(state));
  return true;
}

std::string_view Animator::CurrentStateName() const {
  if (!controller_) return {};
  // Until a new controller is bound, state_ still indexes the old one's states, so the new default
  // state is named instead.
  return controller_->States()[bound_ == controller_ ? state_ : controller_->DefaultState()].name;
}

// Not wrapped: 5 seconds into a looping clip of 2 seconds gives 2.5. A state without a clip counts
// plain seconds.
float Animator::NormalizedTime() const {
  if (!bound_ || bound_ != controller_) return 0.0f;
  const AnimationClip* clip = bound_->States()[state_].clip;
  return static_cast<float>(clip ? stateTime_ / clip->Length() : stateTime_);
}

// Finds a parameter's index and checks that its type fits the access; a failure is logged and
// gives -1. Bools and triggers share the Flag kind, so SetBool also accepts a trigger and
// SetTrigger a bool.
int Animator::FindParameter(std::string_view name, const Access& access) const {
  auto fail = [&](const std::string& why) {
    Log::Error(fmt::format("Animator: cannot {} \"{}\" as {}: {}", access.verb, name, access.as, why),
               &GetGameObject());
    return -1;
  };
  if (!controller_) return fail("there is no controller");
  const int index = controller_->ParameterIndex(name);
  if (index < 0) return fail(fmt::format("{} has no such parameter", controller_->Path()));
  const AnimatorParameterType type = controller_->Parameters()[static_cast<std::size_t>(index)].type;
  const bool fits = access.kind == Access::Kind::Flag
                        ? type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger
                    : access.kind == Access::Kind::Float ? type == AnimatorParameterType::Float
                                                         : type == AnimatorParameterType::Int;
  if (!fits) return fail(fmt::format("its type in {} is {}", controller_->Path(), ParameterTypeName(type)));
  return index;
}

// Binds first, so a value can be set before the first step. The pointer leads into values_, which
// Bind refills, so it must be used at once and not kept.
AnimatorValue* Animator::Value(std::string_view name, const Access& access) {
  const int index = FindParameter(name, access);
  if (index < 0 || !Bind()) return nullptr;
  return &values_[static_cast<std::size_t>(index)];
}

AnimatorValue Animator::ValueOf(std::string_view name, const Access& access) const {
  const int index = FindParameter(name, access);
  if (index < 0) return {};
  const auto i = static_cast<std::size_t>(index);
  // Not bound yet (the object was never active): the values are the defaults.
  return bound_ == controller_ ? values_[i] : controller_->Parameters()[i].initial;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (AnimatorValue* v = Value(name, {Access::Kind::Flag, "set", "a bool"})) Change(v->flag, value);
}
bool Animator::GetBool(std::string_view name) const {
  return ValueOf(name, {Access::Kind::Flag, "read", "a bool"}).flag;
}
void Animator::SetFloat(std::string_view name, float value) {
  if (AnimatorValue* v = Value(name, {Access::Kind::Float, "set", "a float"})) Change(v->number, value);
}
float Animator::GetFloat(std::string_view name) const {
  return ValueOf(name, {Access::Kind::Float, "read", "a float"}).number;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (AnimatorValue* v = Value(name, {Access::Kind::Int, "set", "an int"})) Change(v->integer, value);
}
int Animator::GetInteger(std::string_view name) const {
  return ValueOf(name, {Access::Kind::Int, "read", "an int"}).integer;
}
// The flag stays set across steps until a transition that tests it is taken or something clears
// it.
void Animator::SetTrigger(std::string_view name) {
  if (AnimatorValue* v = Value(name, {Access::Kind::Flag, "fire", "a trigger"})) Change(v->flag, true);
}
void Animator::ResetTrigger(std::string_view name) {
  if (AnimatorValue* v = Value(name, {Access::Kind::Flag, "reset", "a trigger"})) Change(v->flag, false);
}

}  // namespace engine
