#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/objects/component.h"

namespace engine {

// Which per-frame hooks a component type overrides, found once per type when
// it is compiled. The frame loop walks only the components whose type does
// something in a hook, so the many that override none (transforms, colliders,
// sprites) cost nothing per frame.
template <class T>
class FrameHooksOf {
  // `name` names a hook of its type argument. The hooks are protected: when a
  // class between T and Component overrides it, naming it here is refused,
  // which counts as overridden. Otherwise the name resolves to Component's
  // own hook exactly when nothing overrides it.
  template <class Name>
  static constexpr bool Overrides(Name name) {
    if constexpr (requires { name.template operator()<T>(); })
      return !std::is_same_v<decltype(name.template operator()<T>()), decltype(name.template operator()<Component>())>;
    else
      return true;
  }

 public:
  static constexpr std::uint8_t kMask =
      (Overrides([]<class U>() -> decltype(&U::OnStart) { return &U::OnStart; }) ? FrameHooks::kStart : 0) |
      (Overrides([]<class U>() -> decltype(&U::OnPhysicsStep) { return &U::OnPhysicsStep; }) ? FrameHooks::kPhysicsStep
                                                                                             : 0) |
      (Overrides([]<class U>() -> decltype(&U::OnUpdate) { return &U::OnUpdate; }) ? FrameHooks::kUpdate : 0) |
      (Overrides([]<class U>() -> decltype(&U::OnLateUpdate) { return &U::OnLateUpdate; }) ? FrameHooks::kLateUpdate
                                                                                           : 0);

  static void Apply(Component& component) { component.frameHooks_ = kMask; }
};

// A new component of type T whose per-frame hooks the frame loop knows.
template <class T, class... Args>
std::unique_ptr<T> MakeComponent(Args&&... args) {
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  FrameHooksOf<T>::Apply(*component);
  return component;
}

}  // namespace engine
