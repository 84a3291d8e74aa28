/*
 * Reads and copies references between objects in two stages. Reading only queues a request with
 * the context, which calls back once the target object is known and fills in the field then.
 * Cloning copies the reference first and redirects it when its target was cloned as well.
 */
#pragma once

#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/resources/field_description.h"

// References to objects of the same scene or template, written "#id".

namespace engine {

class GameObject;

// Finds what a Ref<T> field needs on the referenced object.
template <class T>
T* ResolveReferenceTarget(GameObject& target, const std::string& componentType);

template <class T>
struct FieldTraits<Ref<T>> {
  static void Read(Ref<T>& out, const nlohmann::json& value, LoadContext& context) {
    if (value.is_null()) {
      out.Reset();
      return;
    }
    if (!value.is_string()) context.Expected("a reference \"#id\" or null", value);
    Ref<T>* slot = &out;  // the instance outlives the load
    // The target may stand further down the file, so nothing is looked up here. The callback
    // returns false when the object lacks what T needs, and the field is then left as it was.
    context.DeferReference(value.get<std::string>(), ReferenceKind(),
                           [slot](GameObject& target, const std::string& type) {
                             T* found = ResolveReferenceTarget<T>(target, type);
                             if (!found) return false;
                             *slot = MakeRef(found);
                             return true;
                           });
  }
  static nlohmann::json Schema() { return {{"type", {"string", "null"}}, {"pattern", "^#"}}; }
  static void Copy(const Ref<T>& from, Ref<T>& to, const CloneContext& context) {
    // A reference to something outside the cloned tree keeps its original target; one to an object
    // inside it moves to the copy.
    to = from;
    if (Object* copy = context.Find(from.GetHandle())) {
      if constexpr (std::is_base_of_v<Object, T>)
        to = Ref<T>(static_cast<T*>(copy));
      else
        to = Ref<T>(copy, dynamic_cast<T*>(copy));
    }
  }

 private:
  // When T is not derived from Object, the Ref needs the owning Object as well as the T pointer,
  // so a cross-cast finds it.
  static Ref<T> MakeRef(T* found) {
    if constexpr (std::is_base_of_v<Object, T>)
      return Ref<T>(found);
    else
      return Ref<T>(dynamic_cast<Object*>(found), found);
  }
  static std::string ReferenceKind();
};

}  // namespace engine
