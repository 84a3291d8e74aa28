/*
 * Decides from flags on each component which hook is due, for a whole subtree or for one
 * component. Each flag is written before its hook is called, so a hook that switches, deactivates
 * or destroys its own component comes back in here with the state up to date and is not called
 * twice.
 */
#include "platform/objects/lifecycle.h"

#include "platform/objects/game_object.h"
#include "platform/runtime.h"

namespace engine {

void Lifecycle::SetEnabledNotified(Component& component, bool notified) {
  component.enabledNotified_ = notified;
  // The frame's walks pass by what is not enabled without reading it.
  Runtime::Current().GetWorld().SetHooksLive(component, notified);
}

void Lifecycle::ActivateComponent(Component& component) {
  if (component.IsBeingDestroyed()) return;
  if (!component.created_) {
    component.created_ = true;
    Runtime::Current().GetWorld().Register(component);
    component.OnCreate();
  }
  // Asked afresh after OnCreate, which may have switched the component off, begun its destruction,
  // or already brought on its enabled hook through EnabledChanged.
  if (!component.enabledNotified_ && component.IsActiveAndEnabled() && !component.IsBeingDestroyed()) {
    SetEnabledNotified(component, true);
    component.OnEnable();
  }
}

void Lifecycle::Activate(GameObject& root) {
  if (!root.IsLive() || !root.ActiveInHierarchy()) return;
  // Indices, not iterators: hooks may add components and children. Component 0
  // is the transform, which has no hooks.
  for (std::size_t i = 1; i < root.ComponentCount(); ++i) ActivateComponent(root.ComponentAt(i));
  for (std::size_t i = 0; i < root.ChildCount(); ++i) {
    GameObject& child = root.Child(i);
    if (child.ActiveSelf()) Activate(child);
  }
}

void Lifecycle::Deactivate(GameObject& root) {
  for (std::size_t i = 1; i < root.ComponentCount(); ++i) {
    Component& component = root.ComponentAt(i);
    if (component.enabledNotified_) {
      SetEnabledNotified(component, false);
      component.OnDisable();
    }
    // Tests created_ rather than the enabled state: EnabledChanged leaves routines running, so a
    // component disabled earlier may still have some to stop.
    if (component.created_) Runtime::Current().GetRoutines().StopAllOf(component);
  }
  for (std::size_t i = 0; i < root.ChildCount(); ++i) {
    GameObject& child = root.Child(i);
    if (child.ActiveSelf()) Deactivate(child);
  }
}

void Lifecycle::EnabledChanged(Component& component) {
  if (!component.GetGameObject().IsLive() || component.beingDestroyed_) return;
  if (component.IsActiveAndEnabled()) {
    ActivateComponent(component);
  } else if (component.enabledNotified_) {
    SetEnabledNotified(component, false);
    component.OnDisable();
  }
}

void Lifecycle::Destroying(Component& component) {
  // Set first, so that EnabledChanged turns the component away if OnDisable tries to switch it on
  // again.
  component.beingDestroyed_ = true;
  if (component.enabledNotified_) {
    SetEnabledNotified(component, false);
    component.OnDisable();
  }
  if (component.created_) {
    Runtime::Current().GetRoutines().StopAllOf(component);
    component.OnDestroy();
  }
}

}  // namespace engine
