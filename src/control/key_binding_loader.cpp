/*
 * Registers KeyBindingLoader by name, so scene data can create the component.
 */
#include "control/key_binding_loader.h"

#include "platform/type_registry.h"

namespace game {
namespace {
[[maybe_unused]] const bool registered = engine::RegisterComponent<KeyBindingLoader>("KeyBindingLoader");
}
}  // namespace game
