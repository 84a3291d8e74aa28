/*
 * At its start the component launches a routine that waits StartDellay seconds and then sets one
 * bool on the animator of the same object.
 */
#include "menus/to_animation_state.h"

#include "platform/animation/animator.h"
#include "platform/objects/game_object.h"
#include "platform/resources/type_registry.h"

namespace game {
namespace {
constexpr const char* kAnimationBool = "Animation";
}

void ToAnimationState::OnStart() { StartRoutine(StartLater()); }

engine::Routine ToAnimationState::StartLater() {
  co_await engine::WaitSeconds{StartDellay};
  // Looked up after the wait, so an animator added in the meantime is found; without one nothing
  // happens.
  if (auto* animator = GetGameObject().GetComponent<engine::Animator>()) animator->SetBool(kAnimationBool, true);
}

void ToAnimationState::DescribeFields(engine::Fields<ToAnimationState>& f) {
  f.Add("StartDellay", &ToAnimationState::StartDellay);
}

namespace {
[[maybe_unused]] const bool registered = engine::RegisterComponent<ToAnimationState>("ToAnimationState");
}

}  // namespace game
