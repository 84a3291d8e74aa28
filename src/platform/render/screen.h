#pragma once

#include <glm/glm.hpp>

namespace engine {

// The world is drawn at this logical resolution and scaled to the window with
// letterboxing, so screen coordinates (and the views of cameras) do not depend on
// the window's size. The UI canvas scales from its own reference resolution.
inline constexpr glm::ivec2 kLogicalScreenSize{1280, 720};

}  // namespace engine
