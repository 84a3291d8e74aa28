#pragma once

#include <filesystem>
#include <vector>

namespace assetgen {

// Writes 16-bit mono PCM at the synth's sample rate. Throws std::runtime_error
// when the file cannot be written.
void write_wav(const std::vector<float>& samples, const std::filesystem::path& path);

}  // namespace assetgen
