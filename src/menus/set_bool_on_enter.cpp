/*
 * Writes NewValue to the animator's bool on each entry to the state and does nothing on leaving,
 * so the value stays until something else changes it.
 */
#include "menus/set_bool_on_enter.h"

#include "platform/animation/animator.h"

namespace game {

void SetBoolOnEnter::OnStateEnter(engine::Animator& animator) { animator.SetBool(BoolName, NewValue); }

void SetBoolOnEnter::DescribeFields(engine::Fields<SetBoolOnEnter>& f) {
  f.Add("BoolName", &SetBoolOnEnter::BoolName).Add("NewValue", &SetBoolOnEnter::NewValue);
}

namespace {
[[maybe_unused]] const bool registered = engine::RegisterStateBehaviour<SetBoolOnEnter>("SetBoolOnEnter");
}

}  // namespace game
