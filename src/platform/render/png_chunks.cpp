/*
 * Walks the chunks of a PNG held in memory from the signature on and returns the first fault as
 * text, stopping at the first IEND, so bytes behind that chunk are not looked at.
 */
#include "platform/render/png_chunks.h"

#include <algorithm>
#include <cstring>

#include <fmt/format.h>
#include <zlib.h>

namespace engine {

namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Length, type and checksum around each chunk's data.
constexpr std::size_t kChunkFrame = 12;

std::uint32_t BigEndian(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

}  // namespace

std::string PngStructureProblem(const std::vector<std::uint8_t>& bytes) {
  if (bytes.size() < sizeof kSignature || !std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin()))
    return "no PNG signature";
  std::size_t at = sizeof kSignature;
  bool first = true;
  while (at < bytes.size()) {
    if (bytes.size() - at < kChunkFrame) return fmt::format("cut short in a chunk header at byte {}", at);
    const std::uint32_t length = BigEndian(&bytes[at]);
    const std::string type(reinterpret_cast<const char*>(&bytes[at + 4]), 4);
    // Compares against what remains, at least 12 bytes after the check above, because adding a
    // huge length to `at` could wrap around.
    if (length > bytes.size() - at - kChunkFrame) return fmt::format("cut short in chunk {} at byte {}", type, at);
    const std::uint32_t stored = BigEndian(&bytes[at + 8 + length]);
    // The checksum covers type and data but not the length field, hence four bytes more than
    // `length`.
    const auto computed = static_cast<std::uint32_t>(crc32(0L, &bytes[at + 4], static_cast<uInt>(length + 4)));
    if (stored != computed) return fmt::format("checksum mismatch in chunk {} at byte {}", type, at);
    if (first && type != "IHDR") return "the first chunk is not IHDR";
    first = false;
    if (type == "IEND") return {};
    at += kChunkFrame + length;
  }
  return "cut short: no IEND chunk";
}

}  // namespace engine
