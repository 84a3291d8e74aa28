/*
 * Deactivates the animator's whole object on leaving the state, so something else has to activate
 * it before it shows again.
 */
#include "menus/hide_object_on_exit.h"

#include "platform/animation/animator.h"
#include "platform/objects/game_object.h"

namespace game {

void HideObjectOnExit::OnStateExit(engine::Animator& animator) { animator.GetGameObject().SetActive(false); }

namespace {
[[maybe_unused]] const bool registered = engine::RegisterStateBehaviour<HideObjectOnExit>("HideObjectOnExit");
}

}  // namespace game
