#pragma once

#include <filesystem>

#include "canvas.h"

namespace assetgen {

// Writes an 8-bit RGBA PNG. Throws std::runtime_error when the file cannot be written.
void write_png(const Canvas& canvas, const std::filesystem::path& path);

}  // namespace assetgen
