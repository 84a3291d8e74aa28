/*
 * Starts a single countdown of destroyTime seconds in OnStart and switches the object off at its
 * end.
 */
#include "menus/self_destroy.h"

#include "platform/objects/game_object.h"
#include "platform/resources/type_registry.h"

namespace game {

void SelfDestroy::OnStart() { StartRoutine(HideLater()); }

engine::Routine SelfDestroy::HideLater() {
  co_await engine::WaitSeconds{destroyTime};
  // Deactivates rather than destroys, so references to the object stay usable.
  GetGameObject().SetActive(false);
}

void SelfDestroy::DescribeFields(engine::Fields<SelfDestroy>& f) { f.Add("destroyTime", &SelfDestroy::destroyTime); }

namespace {
[[maybe_unused]] const bool registered = engine::RegisterComponent<SelfDestroy>("SelfDestroy");
}

}  // namespace game
