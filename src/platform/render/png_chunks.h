#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// What is wrong with the chunk structure of a PNG file (signature, chunk
// lengths, checksums, IHDR first and IEND last), or an empty string when it is
// sound. Checked before decoding, so a cut or damaged file is one clear line
// of ours rather than the decoder's own message on standard error.
std::string PngStructureProblem(const std::vector<std::uint8_t>& bytes);

}  // namespace engine
