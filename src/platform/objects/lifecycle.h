#pragma once

namespace engine {

class Component;
class GameObject;

// The one place that calls the created, enabled, disabled and destroyed hooks,
// keeping each component's hook state consistent whatever order activation,
// enabling and destruction happen in.
class Lifecycle {
 public:
  // `root` became active in its hierarchy, in a loaded scene: create and enable
  // its subtree, parents before children.
  static void Activate(GameObject& root);
  // `root` stopped being active: disable its subtree and stop its routines.
  static void Deactivate(GameObject& root);
  // A component added to an object that is already active and live.
  static void ActivateComponent(Component& component);
  // A behaviour's enabled switch changed.
  static void EnabledChanged(Component& component);
  // Disabled hook if due, routines stopped, destroyed hook if it was created.
  static void Destroying(Component& component);

 private:
  static void SetEnabledNotified(Component& component, bool notified);
};

}  // namespace engine
