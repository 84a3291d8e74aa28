/*
 * Copies a tree of objects in two passes: the first builds objects, transforms and components and
 * records each source with its copy in a CloneContext, the second copies the components' fields
 * with that context at hand. Instantiate then gives the finished copy an owner, either a parent
 * object or the active scene.
 */
#include "platform/objects/instantiate.h"

#include "platform/log.h"
#include "platform/objects/lifecycle.h"
#include "platform/resources/type_registry.h"
#include "platform/runtime.h"
#include "platform/scenes/scene.h"

namespace engine {
namespace {

struct CopiedComponent {
  const Component* source;
  Component* copy;
  const TypeInfo* type;
};

std::unique_ptr<GameObject> CopyStructure(const GameObject& source, CloneContext& context,
                                          std::vector<CopiedComponent>& components) {
  auto copy = std::make_unique<GameObject>(source.Name());
  copy->SetLayer(source.Layer());
  copy->SetActive(source.ActiveSelf());
  const Transform& from = source.GetTransform();
  Transform& to = copy->GetTransform();
  to.SetLocalPosition(from.LocalPosition());
  to.SetLocalRotation(from.LocalRotation());
  to.SetLocalScale(from.LocalScale());
  context.Map(source, *copy);
  context.Map(from, to);
  // Starts at 1 because component 0 is the transform, which the new object already has and which
  // was filled in above.
  for (std::size_t i = 1; i < source.ComponentCount(); ++i) {
    const Component& component = source.ComponentAt(i);
    const TypeInfo* type = TypeRegistry::Instance().Of(component);
    if (!type) {
      Log::Error("A component of an unregistered type cannot be copied", &source);
      continue;
    }
    Component& made =
        copy->AttachComponent(std::unique_ptr<Component>(static_cast<Component*>(type->Create().release())));
    // Set before activation, so the copy of a disabled behaviour still gets its created hook but
    // no enabled hook until it is switched on.
    if (auto* behaviour = dynamic_cast<Behaviour*>(&made)) behaviour->SetEnabled(component.IsEnabled());
    context.Map(component, made);
    components.push_back({&component, &made, type});
  }
  for (std::size_t i = 0; i < source.ChildCount(); ++i)
    copy->AddChild(CopyStructure(source.Child(i), context, components));
  return copy;
}

}  // namespace

std::unique_ptr<GameObject> CloneTree(const GameObject& original) {
  CloneContext context;
  std::vector<CopiedComponent> components;
  auto copy = CopyStructure(original, context, components);
  // Fields last, once every copy exists, so references can be re-pointed.
  for (const CopiedComponent& c : components) c.type->CopyFields(*c.source, *c.copy, context);
  return copy;
}

GameObject& Instantiate(const GameObject& original, Transform* parent) {
  // The copy is complete, fields included, before it joins a scene, so the hooks that Activate
  // runs on a root already find its values and references set.
  std::unique_ptr<GameObject> copy = CloneTree(original);
  if (parent) return parent->GetGameObject().AddChild(std::move(copy));
  GameObject& result = Runtime::Current().GetScenes().ActiveScene().AddRoot(std::move(copy));
  Lifecycle::Activate(result);
  return result;
}

GameObject& Instantiate(const Template& original, Transform* parent) { return Instantiate(original.Root(), parent); }

}  // namespace engine
