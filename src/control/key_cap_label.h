#pragma once

#include <string>

#include "platform/input/key_code.h"

namespace game {

// What a small key cap prints for `key`: a pad button as the standard pad
// layout labels it ("A", "LB", "Start"; the buttons past those by number,
// "#10"), any other key by its own name.
std::string KeyCapLabel(engine::KeyCode key);

}  // namespace game
