/*
 * Keeps one TypeInfo per registered type and answers questions by walking from a type to its
 * bases. Each step up is a registry lookup by type index, so a base may register after the types
 * derived from it; the walk ends at the first base that is not registered. The registry owns the
 * infos for the whole run, and the pointers given out rely on that.
 */
#include "platform/resources/type_registry.h"

#include "platform/log.h"

namespace engine {

const TypeInfo* TypeInfo::Base() const { return TypeRegistry::Instance().Find(base_); }

bool TypeInfo::IsA(const TypeInfo& other) const {
  // A type counts as its own descendant. Comparing addresses is enough because each type has a
  // single info.
  for (const TypeInfo* t = this; t; t = t->Base())
    if (t == &other) return true;
  return false;
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
  std::vector<const FieldInfo*> fields;
  // The pointers lead into the infos of this type and its bases, not into temporary copies.
  if (const TypeInfo* base = Base()) fields = base->AllFields();
  for (const FieldInfo& f : fields_) fields.push_back(&f);
  return fields;
}

void TypeInfo::CopyFields(const Object& from, Object& to, const CloneContext& context) const {
  if (const TypeInfo* base = Base()) base->CopyFields(from, to, context);
  for (const FieldInfo& f : fields_) f.copy(ErasePointer(&from), ErasePointer(&to), context);
}

const EventFunctionInfo* TypeInfo::FindEventFunction(std::string_view name) const {
  // Searched from the derived type upwards, so a derived function hides a base one of the same
  // name.
  for (const TypeInfo* t = this; t; t = t->Base())
    for (const EventFunctionInfo& f : t->eventFunctions_)
      if (f.name == name) return &f;
  return nullptr;
}

TypeRegistry& TypeRegistry::Instance() {
  static TypeRegistry registry;
  return registry;
}

bool TypeRegistry::Register(std::string name, TypeInfo::Kind kind, std::type_index type, std::type_index base,
                            std::function<std::unique_ptr<Object>()> create, std::vector<FieldInfo> fields,
                            std::vector<EventFunctionInfo> eventFunctions) {
  // Either clash refuses the whole registration, leaving both maps in step.
  if (byName_.count(name) || byType_.count(type)) {
    Log::Error("Type \"" + name + "\" is registered twice; the second registration is refused");
    return false;
  }
  // The name is copied, not moved, because it is needed again as the map key.
  auto info = std::unique_ptr<TypeInfo>(
      new TypeInfo(name, kind, type, base, std::move(create), std::move(fields), std::move(eventFunctions)));
  byName_[name] = info.get();
  byType_.emplace(type, info.get());
  types_.push_back(std::move(info));
  return true;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

Component* FindComponentOfType(GameObject& target, const TypeInfo& type) {
  for (std::size_t i = 0; i < target.ComponentCount(); ++i) {
    Component& c = target.ComponentAt(i);
    const TypeInfo* actual = TypeRegistry::Instance().Of(c);
    // The first match in component order wins, and a component of a derived type counts.
    if (actual && actual->IsA(type)) return &c;
  }
  return nullptr;
}

int CallEventFunction(GameObject& target, std::string_view name) {
  // The count is read again each round, so components added by a called function are visited too.
  int called = 0;
  // By index: a called function may add components to its object.
  for (std::size_t i = 0; i < target.ComponentCount(); ++i) {
    Component& c = target.ComponentAt(i);
    // Tested just before the call, since an earlier function in this loop may have destroyed this
    // component.
    if (c.IsBeingDestroyed()) continue;
    const TypeInfo* type = TypeRegistry::Instance().Of(c);
    if (const EventFunctionInfo* function = type ? type->FindEventFunction(name) : nullptr) {
      function->call(c);
      ++called;
    }
  }
  return called;
}

}  // namespace engine
