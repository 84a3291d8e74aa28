#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/resources/fields.h"

namespace engine {

class Animator;

// Code that runs when a state of an animation state machine is entered or left.
// Not a component: each Animator gets its own instances, made for each state
// that names the type in its controller, with the fields the controller sets:
//   "behaviours": ["HideObjectOnExit", {"type": "SetBoolOnEnter", "BoolName": "Open", "NewValue": true}]
// Hooks run during the animation step of the frame (or during Animator::Play).
// They may set parameters, play states and change objects, but not change the
// animator's controller.
class StateBehaviour {
 public:
  virtual ~StateBehaviour() = default;
  // After the state became the current one, before its clip first poses the object.
  virtual void OnStateEnter(Animator& /*animator*/) {}
  // Before the next state is entered.
  virtual void OnStateExit(Animator& /*animator*/) {}
};

// A state behaviour type that controller files can name.
class StateBehaviourType {
 public:
  // `fields` read and copy the derived type that `instance` gives for a behaviour.
  StateBehaviourType(std::string name, std::function<std::unique_ptr<StateBehaviour>()> create,
                     std::function<void*(StateBehaviour&)> instance, std::vector<FieldInfo> fields)
      : name_(std::move(name)),
        create_(std::move(create)),
        instance_(std::move(instance)),
        fields_(std::move(fields)) {}

  const std::string& Name() const { return name_; }
  std::unique_ptr<StateBehaviour> Create() const { return create_(); }
  // Reads the fields of `behaviour`, one of this type, from a controller's entry.
  void ReadFields(StateBehaviour& behaviour, const nlohmann::json& value, LoadContext& context) const;
  // A new instance with the described fields of `original`, one of this type.
  std::unique_ptr<StateBehaviour> Copy(StateBehaviour& original) const;

 private:
  std::string name_;
  std::function<std::unique_ptr<StateBehaviour>()> create_;
  std::function<void*(StateBehaviour&)> instance_;
  std::vector<FieldInfo> fields_;
};

// The name-to-type registry of state behaviours. Types register once, at program
// start, from their own source file; a second registration of a name is refused.
class StateBehaviourRegistry {
 public:
  static StateBehaviourRegistry& Instance();

  bool Register(StateBehaviourType type);
  const StateBehaviourType* Find(std::string_view name) const;

 private:
  std::unordered_map<std::string, std::unique_ptr<StateBehaviourType>> byName_;
};

// In a state behaviour's source file:
//   [[maybe_unused]] const bool registered = RegisterStateBehaviour<HideObjectOnExit>("HideObjectOnExit");
template <class T>
bool RegisterStateBehaviour(std::string name) {
  static_assert(std::is_base_of_v<StateBehaviour, T>);
  return StateBehaviourRegistry::Instance().Register(StateBehaviourType(
      std::move(name), [] { return std::make_unique<T>(); },
      [](StateBehaviour& behaviour) -> void* { return &static_cast<T&>(behaviour); }, DescribedFields<T>()));
}

}  // namespace engine
