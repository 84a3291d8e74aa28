/*
 * Keeps state behaviour types by name and fills behaviour instances through their type's field
 * descriptions. Types enter the registry during static initialisation; a later lookup by name
 * gives the type, which creates instances and sets their fields from JSON or from another
 * instance.
 */
#include "platform/animation/state_behaviour.h"

#include "platform/log.h"

namespace engine {

void StateBehaviourType::ReadFields(StateBehaviour& behaviour, const nlohmann::json& value,
                                    LoadContext& context) const {
  std::vector<const FieldInfo*> fields;
  for (const FieldInfo& field : fields_) fields.push_back(&field);
  // The entry's "type" key names the behaviour type and is no field, so it is skipped here;
  // otherwise it would be refused as an unknown key.
  engine::ReadFields(instance_(behaviour), fields, value, context, name_, {"type"});
}

std::unique_ptr<StateBehaviour> StateBehaviourType::Copy(StateBehaviour& original) const {
  std::unique_ptr<StateBehaviour> copy = Create();
  const CloneContext noObjects;  // state behaviours hold no references to scene objects
  for (const FieldInfo& field : fields_) field.copy(instance_(original), instance_(*copy), noObjects);
  return copy;
}

StateBehaviourRegistry& StateBehaviourRegistry::Instance() {
  // Built on first use, so registrations from other files' static initialisers work in whatever
  // order those run.
  static StateBehaviourRegistry registry;
  return registry;
}

bool StateBehaviourRegistry::Register(StateBehaviourType type) {
  if (byName_.count(type.Name())) {
    Log::Error("State behaviour \"" + type.Name() + "\" is registered twice; the second registration is refused");
    return false;
  }
  // The name is copied first, because moving `type` into the map's value would empty the string
  // meant as the key.
  std::string name = type.Name();
  byName_.emplace(std::move(name), std::make_unique<StateBehaviourType>(std::move(type)));
  return true;
}

const StateBehaviourType* StateBehaviourRegistry::Find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second.get();
}

}  // namespace engine
