/*
 * Checks on enabling and on every update whether a shown object has the focus, and if none has,
 * gives it to FirstSelected.
 */
#include "menus/panel_focus.h"

#include "core/extensions.h"
#include "platform/objects/game_object.h"
#include "platform/resources/type_registry.h"
#include "platform/ui/event_system.h"
#include "platform/ui/selectable.h"

namespace game {

// At once, so that a key pressed in the panel's first frame already has a target.
void PanelFocus::OnEnable() { ClaimFocusIfLost(); }

void PanelFocus::OnUpdate() { ClaimFocusIfLost(); }

void PanelFocus::ClaimFocusIfLost() {
  engine::EventSystem* events = engine::EventSystem::Current();
  engine::Selectable* first = FirstSelected.Get();
  // A hidden control cannot serve as a target, so the focus stays as it is until the control is
  // shown.
  if (!events || !first || !first->GetGameObject().ActiveInHierarchy()) return;
  const engine::GameObject* focused = events->CurrentSelectedGameObject();
  // A focus on any shown object is respected, even outside this panel; one on a hidden object
  // counts as lost.
  if (focused && focused->ActiveInHierarchy()) return;
  Extensions::SetSelectedObject(first);
}

void PanelFocus::DescribeFields(engine::Fields<PanelFocus>& f) { f.Add("FirstSelected", &PanelFocus::FirstSelected); }

namespace {
[[maybe_unused]] const bool registered = engine::RegisterComponent<PanelFocus>("PanelFocus");
}

}  // namespace game
