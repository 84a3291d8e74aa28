/*
 * Passes the authored trigger name to the animator on each entry to the state; nothing is
 * remembered between entries.
 */
#include "menus/reset_trigger.h"

#include "platform/animation/animator.h"

namespace game {

void ResetTrigger::OnStateEnter(engine::Animator& animator) { animator.ResetTrigger(TriggerName); }

void ResetTrigger::DescribeFields(engine::Fields<ResetTrigger>& f) { f.Add("TriggerName", &ResetTrigger::TriggerName); }

namespace {
[[maybe_unused]] const bool registered = engine::RegisterStateBehaviour<ResetTrigger>("ResetTrigger");
}

}  // namespace game
