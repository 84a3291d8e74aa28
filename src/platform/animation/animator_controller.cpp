/*
 * Builds an animator controller from JSON and looks up its parameters and states by name. Reading
 * follows the order in which things refer to each other: parameters, states, the default state,
 * then transitions, because transitions and their conditions are stored as indices into the lists
 * read before them. A last pass works out which transitions can leave each state, so that an
 * animator has no need to filter the whole list. Bad input is reported through the LoadContext,
 * and the readers count on Fail and Expected not returning. A static initialiser registers the
 * reader for the asset type.
 */
#include "platform/animation/animator_controller.h"

#include <fmt/format.h>

#include "platform/animation/animation_clip.h"
#include "platform/animation/json_object_reader.h"
#include "platform/animation/state_behaviour.h"
#include "platform/resources/resources.h"
#include "platform/resources/type_registry.h"

namespace engine {

namespace {

// The word a transition's "from" uses for every state. Not to be confused with
// AnimatorTransition::kAnyState, the index it is turned into.
constexpr std::string_view kAnyState = "any";

// The type is read before the default because it decides how the default is parsed and which
// member of `initial` receives it; the other members keep their zero values.
AnimatorParameter ReadParameter(const nlohmann::json& value, LoadContext& context) {
  const JsonObjectReader reader(value, context, "a parameter", {"name", "type", "default"});
  AnimatorParameter parameter;
  parameter.name = reader.Get<std::string>("name");
  // Reaching the end of the loop means that no type name matched, hence the error after it. The
  // string test comes first since get_ref throws on a value of another kind.
  reader.With("type", reader.Require("type"), [&](const nlohmann::json& type) {
    for (auto candidate : {AnimatorParameterType::Bool, AnimatorParameterType::Float, AnimatorParameterType::Int,
                           AnimatorParameterType::Trigger})
      if (type.is_string() && type.get_ref<const std::string&>() == ParameterTypeName(candidate)) {
        parameter.type = candidate;
        return;
      }
    context.Expected("a parameter type: bool, float, int or trigger", type);
  });
  switch (parameter.type) {
    case AnimatorParameterType::Bool:
      parameter.initial.flag = reader.Get<bool>("default", false);
      break;
    case AnimatorParameterType::Float:
      parameter.initial.number = reader.Get<float>("default", 0.0f);
      break;
    case AnimatorParameterType::Int:
      parameter.initial.integer = reader.Get<int>("default", 0);
      break;
    case AnimatorParameterType::Trigger:
      // Presence alone is refused, so even "default": false is an error for a trigger.
      if (reader.Find("default")) {
        auto scope = context.Enter("default");
        context.Fail("expected no default for a trigger: it starts unset");
      }
      break;
  }
  return parameter;
}

// Serves both spellings of a behaviour. The returned type is kept by pointer in the controller's
// entries, so it has to outlive them.
const StateBehaviourType& FindBehaviourType(const nlohmann::json& name, LoadContext& context) {
  if (!name.is_string()) context.Expected("a state behaviour name, or an object with its \"type\" and fields", name);
  const StateBehaviourType* type = StateBehaviourRegistry::Instance().Find(name.get_ref<const std::string&>());
  if (!type) context.Fail(fmt::format("unknown state behaviour \"{}\"", name.get_ref<const std::string&>()));
  return *type;
}

// A name, or an object with the "type" and the fields of the behaviour.
StateBehaviourEntry ReadBehaviour(const nlohmann::json& value, LoadContext& context) {
  // The short form: the prototype stays as Create() made it, with no fields read from the file.
  if (!value.is_object()) {
    const StateBehaviourType& type = FindBehaviourType(value, context);
    return {&type, type.Create()};
  }
  auto it = value.find("type");
  if (it == value.end()) context.Fail("expected a \"type\" naming the state behaviour");
  const StateBehaviourType* type = nullptr;
  {
    // The scope ends before the fields are read, so that an error in a field is not located under
    // "type".
    auto scope = context.Enter("type");
    type = &FindBehaviourType(*it, context);
  }
  // ReadFields fills an existing object, so the prototype is created first. It is given the whole
  // JSON object, "type" included.
  StateBehaviourEntry entry{type, type->Create()};
  type->ReadFields(*entry.prototype, value, context);
  return entry;
}

AnimatorState ReadState(const nlohmann::json& value, LoadContext& context) {
  const JsonObjectReader reader(value, context, "a state", {"name", "clip", "speed", "behaviours"});
  AnimatorState state;
  state.name = reader.Get<std::string>("name");
  // ReadStateName checks for "any" before it looks up states, so a state of that name could never
  // be the source of a transition.
  if (state.name.empty() || state.name == kAnyState) {
    auto scope = context.Enter("name");
    context.Fail(fmt::format("expected a state name other than \"\" and \"{}\"", kAnyState));
  }
  state.clip = reader.Get<const AnimationClip*>("clip", nullptr);
  state.speed = reader.Get<float>("speed", 1.0f);
  // A speed of 0 is accepted and holds the state at its current time; a negative one would run
  // that time backwards.
  if (state.speed < 0.0f) {
    auto scope = context.Enter("speed");
    context.Fail(fmt::format("expected a speed of 0 or more, got {}", state.speed));
  }
  if (const nlohmann::json* behaviours = reader.Find("behaviours"))
    reader.With("behaviours", *behaviours, [&](const nlohmann::json& list) {
      ForEachElement(list, context, "a list of state behaviours", [&](const nlohmann::json& entry, std::size_t) {
        state.behaviours.push_back(ReadBehaviour(entry, context));
      });
    });
  return state;
}

// Accepts only the modes that suit the parameter's type. "greater" on a bool finds its row, but
// forNumbers is true while `number` is false, so it ends in the error like an unknown word.
ConditionMode ReadMode(const nlohmann::json& value, LoadContext& context, const AnimatorParameter& parameter) {
  struct ModeName {
    std::string_view name;
    ConditionMode mode;
    bool forNumbers;
  };
  constexpr ModeName kModes[] = {
      {"true", ConditionMode::True, false},      {"false", ConditionMode::False, false},
      {"greater", ConditionMode::Greater, true}, {"less", ConditionMode::Less, true},
      {"equals", ConditionMode::Equals, true},   {"not_equals", ConditionMode::NotEquals, true}};
  const bool number = parameter.type == AnimatorParameterType::Float || parameter.type == AnimatorParameterType::Int;
  const std::string_view allowed =
      number ? "\"greater\", \"less\", \"equals\" or \"not_equals\"" : "\"true\" or \"false\"";
  // Modes are JSON strings: "true" in quotes matches, a bare true does not.
  if (value.is_string())
    for (const ModeName& m : kModes)
      if (m.name == value.get_ref<const std::string&>() && m.forNumbers == number) return m.mode;
  context.Expected(fmt::format("{} for the {} \"{}\"", allowed, ParameterTypeName(parameter.type), parameter.name),
                   value);
}

AnimatorCondition ReadCondition(const nlohmann::json& value, LoadContext& context,
                                const AnimatorController& controller) {
  const JsonObjectReader reader(value, context, "a condition", {"parameter", "mode", "threshold"});
  AnimatorCondition condition;
  const auto name = reader.Get<std::string>("parameter");
  // The parameter is resolved first because its type decides which modes are allowed and whether a
  // threshold is needed.
  const int index = controller.ParameterIndex(name);
  if (index < 0) {
    auto scope = context.Enter("parameter");
    context.Fail(fmt::format("expected a parameter of this controller, got \"{}\"", name));
  }
  condition.parameter = static_cast<std::size_t>(index);
  const AnimatorParameter& parameter = controller.Parameters()[condition.parameter];
  const nlohmann::json* mode = reader.Find("mode");
  if (parameter.type == AnimatorParameterType::Trigger) {
    // A trigger condition holds while the trigger is set: naming it is enough.
    if (mode && *mode != "true")
      reader.With("mode", *mode, [&](const nlohmann::json& m) {
        context.Expected(fmt::format("no mode (or \"true\") for the trigger \"{}\"", parameter.name), m);
      });
    condition.mode = ConditionMode::True;
  } else {
    reader.With("mode", reader.Require("mode"),
                [&](const nlohmann::json& m) { condition.mode = ReadMode(m, context, parameter); });
  }
  // Numeric conditions must have a threshold, as Get without a fallback fails on a missing key. It
  // goes into the same member of AnimatorValue that the parameter's own value uses.
  if (parameter.type == AnimatorParameterType::Float) {
    condition.threshold.number = reader.Get<float>("threshold");
  } else if (parameter.type == AnimatorParameterType::Int) {
    condition.threshold.integer = reader.Get<int>("threshold");
  } else if (reader.Find("threshold")) {
    auto scope = context.Enter("threshold");
    context.Fail(
        fmt::format("expected no threshold for the {} \"{}\"", ParameterTypeName(parameter.type), parameter.name));
  }
  return condition;
}

// Turns a state's name into its index, so the states must have been read already. Without
// allowAny, "any" goes through the ordinary lookup and fails there, since ReadState lets no state
// have that name.
std::size_t ReadStateName(const JsonObjectReader& reader, std::string_view key, const AnimatorController& controller,
                          bool allowAny) {
  const auto name = reader.Get<std::string>(key);
  if (allowAny && name == kAnyState) return AnimatorTransition::kAnyState;
  const int index = controller.StateIndex(name);
  // This test must come before the cast: -1 as a std::size_t is exactly
  // AnimatorTransition::kAnyState, so an unknown name would pass for "any".
  if (index < 0) {
    auto scope = reader.Context().Enter(key);
    reader.Context().Fail(
        fmt::format("expected a state of this controller{}, got \"{}\"", allowAny ? " or \"any\"" : "", name));
  }
  return static_cast<std::size_t>(index);
}

AnimatorTransition ReadTransition(const nlohmann::json& value, LoadContext& context,
                                  const AnimatorController& controller) {
  const JsonObjectReader reader(value, context, "a transition", {"from", "to", "conditions", "exit_time", "duration"});
  AnimatorTransition transition;
  transition.from = ReadStateName(reader, "from", controller, true);
  transition.to = ReadStateName(reader, "to", controller, false);
  if (const nlohmann::json* conditions = reader.Find("conditions"))
    reader.With("conditions", *conditions, [&](const nlohmann::json& list) {
      ForEachElement(list, context, "a list of conditions", [&](const nlohmann::json& condition, std::size_t) {
        transition.conditions.push_back(ReadCondition(condition, context, controller));
      });
    });
  // Null counts as absent. An exit time of 0 does not: it sets hasExitTime and is already reached
  // when the state is entered.
  if (const nlohmann::json* exitTime = reader.Find("exit_time"); exitTime && !exitTime->is_null()) {
    transition.hasExitTime = true;
    transition.exitTime = reader.Get<float>("exit_time");
    if (transition.exitTime < 0.0f) {
      auto scope = context.Enter("exit_time");
      context.Fail(fmt::format("expected a normalised time of 0 or more, or null, got {}", transition.exitTime));
    }
  }
  if (reader.Get<float>("duration", 0.0f) != 0.0f) {
    auto scope = context.Enter("duration");
    context.Fail("expected 0: transitions switch at once, clips are not cross-faded");
  }
  // Reported at the transition itself, since no single key is at fault.
  if (transition.conditions.empty() && !transition.hasExitTime)
    context.Fail("expected conditions or an exit time: without either the transition would fire every frame");
  return transition;
}

// Evaluated for its side effects during static initialisation. The && makes the JSON reader
// register only after the type's own registration has returned true.
[[maybe_unused]] const bool registered =
    TypeRegistry::Instance().Register("AnimatorController", TypeInfo::Kind::Asset, typeid(AnimatorController),
                                      typeid(Asset), {}, {}) &&
    Resources::RegisterJsonReader(typeid(AnimatorController),
                                  [](const nlohmann::json& value, LoadContext& context) -> std::unique_ptr<Asset> {
                                    return AnimatorController::Read(value, context);
                                  });

}  // namespace

// ReadParameter matches files against these names and the error messages print them, so changing
// one changes the file format.
std::string_view ParameterTypeName(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Bool:
      return "bool";
    case AnimatorParameterType::Float:
      return "float";
    case AnimatorParameterType::Int:
      return "int";
    case AnimatorParameterType::Trigger:
      return "trigger";
  }
  // Reached only by a value that is none of the enumerators.
  return {};
}

// Defined here because the header only declares StateBehaviour, and destroying the prototypes'
// unique_ptrs needs the complete type.
AnimatorController::~AnimatorController() = default;

std::unique_ptr<AnimatorController> AnimatorController::Read(const nlohmann::json& value, LoadContext& context) {
  const JsonObjectReader reader(value, context, "an animator controller",
                                {"parameters", "default_state", "states", "transitions"});
  // Filled in place, so that the readers below can look up what has been read so far.
  auto controller = std::make_unique<AnimatorController>();
  if (const nlohmann::json* parameters = reader.Find("parameters"))
    reader.With("parameters", *parameters, [&](const nlohmann::json& list) {
      ForEachElement(list, context, "a list of parameters", [&](const nlohmann::json& entry, std::size_t) {
        // The name is checked before the parameter is added, or it would find itself. Lookups
        // return the first match, so a second parameter of the same name could never be reached.
        AnimatorParameter parameter = ReadParameter(entry, context);
        if (controller->ParameterIndex(parameter.name) >= 0)
          context.Fail(fmt::format("expected unique parameter names, but \"{}\" is used twice", parameter.name));
        controller->parameters_.push_back(std::move(parameter));
      });
    });
  reader.With("states", reader.Require("states"), [&](const nlohmann::json& list) {
    if (!list.is_array() || list.empty()) context.Expected("a list of at least one state", list);
    ForEachElement(list, context, "a list of states", [&](const nlohmann::json& entry, std::size_t) {
      AnimatorState state = ReadState(entry, context);
      if (controller->StateIndex(state.name) >= 0)
        context.Fail(fmt::format("expected unique state names, but \"{}\" is used twice", state.name));
      controller->states_.push_back(std::move(state));
    });
  });
  // Required, and looked up among the states just read.
  controller->defaultState_ = ReadStateName(reader, "default_state", *controller, false);
  if (const nlohmann::json* transitions = reader.Find("transitions"))
    reader.With("transitions", *transitions, [&](const nlohmann::json& list) {
      // Any-state transitions go straight into the controller while the others wait here to be
      // appended. A file listing Idle→Walk, any→Death, Walk→Idle is stored as any→Death,
      // Idle→Walk, Walk→Idle.
      std::vector<AnimatorTransition> fromStates;
      ForEachElement(list, context, "a list of transitions", [&](const nlohmann::json& entry, std::size_t) {
        AnimatorTransition transition = ReadTransition(entry, context, *controller);
        (transition.from == AnimatorTransition::kAnyState ? controller->transitions_ : fromStates)
            .push_back(std::move(transition));
      });
      for (AnimatorTransition& transition : fromStates) controller->transitions_.push_back(std::move(transition));
    });
  // One entry per state, even one that nothing leaves, so that any valid state index can be looked
  // up.
  controller->triedIn_.resize(controller->states_.size());
  // An any-state transition is never tried in the state it leads to: it does
  // not enter the state it would leave.
  for (std::size_t index = 0; index < controller->transitions_.size(); ++index)
    for (std::size_t state = 0; state < controller->states_.size(); ++state)
      if (const AnimatorTransition& transition = controller->transitions_[index];
          transition.from == state || (transition.from == AnimatorTransition::kAnyState && transition.to != state)) {
        // The outer loop runs over transitions, so each list ascends and keeps the order of
        // trying. With any→Death, Idle→Walk, Walk→Idle at 0, 1, 2, Idle gets {0, 1}, Walk {0, 2}
        // and Death none. A transition that names the same state as source and target is kept.
        controller->triedIn_[state].indices.push_back(index);
        // One transition with an exit time is enough to mark the state.
        controller->triedIn_[state].exitTime |= transition.hasExitTime;
      }
  return controller;
}

// A linear scan. During Read it sees only the parameters added so far, which is what the check for
// duplicates relies on.
int AnimatorController::ParameterIndex(std::string_view name) const {
  for (std::size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == name) return static_cast<int>(i);
  return -1;
}

// Callers must test for -1 before using the result as an index.
int AnimatorController::StateIndex(std::string_view name) const {
  for (std::size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace engine
