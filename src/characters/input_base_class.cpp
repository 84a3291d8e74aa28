/*
 * Selecting a provider hands over the controller before enabling control, so the controller is in
 * place first; deselecting just disables it.
 */
#include "characters/input_base_class.h"

#include "platform/resources/type_registry.h"

namespace game {

void InputBaseClass::SelectInput(InputController* controller) {
  SetController(controller);
  SetEnabledControl(true);
}

void InputBaseClass::DeselectInput() { SetEnabledControl(false); }

namespace {
[[maybe_unused]] const bool registered = engine::RegisterComponent<InputBaseClass>("InputBaseClass");
}

}  // namespace game
