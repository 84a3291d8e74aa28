/*
 * Registers the text names of the input types and the bindable actions with the engine, so that
 * data can refer to them by word.
 */
#include "core/input_type.h"

#include "platform/resources/fields.h"

namespace game {

namespace {
// The && makes one flag cover both enums, and it registers ActionKey only if the InputType
// registration returned true. A new enumerator needs its own entry here.
[[maybe_unused]] const bool registered =
    engine::RegisterEnum<InputType>({{"KeyboardAndMouse", InputType::KeyboardAndMouse},
                                     {"GamePad", InputType::GamePad},
                                     {"TouchScreen", InputType::TouchScreen}}) &&
    engine::RegisterEnum<ActionKey>({{"MoveToLeft", ActionKey::MoveToLeft},
                                     {"MoveToRight", ActionKey::MoveToRight},
                                     {"Shot", ActionKey::Shot},
                                     {"Jump", ActionKey::Jump},
                                     {"Reload", ActionKey::Reload},
                                     {"NextGun", ActionKey::NextGun},
                                     {"Interaction", ActionKey::Interaction}});
}  // namespace

}  // namespace game
