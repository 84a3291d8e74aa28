/*
 * Encodes a canvas as a PNG in memory, then writes it to disk in one go. Rows are filtered,
 * compressed with zlib and wrapped in chunks behind the signature; a failed compression or write
 * throws with the path.
 */
#include "png_writer.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <zlib.h>

namespace assetgen {
namespace {

void put_u32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v >> 24));
  out.push_back(static_cast<std::uint8_t>(v >> 16));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
  out.push_back(static_cast<std::uint8_t>(v));
}

// The length counts the data alone, while the CRC covers type and data, so type_at is taken after
// the length is written. The type's fifth element is the literal's terminating zero and is left
// out.
void put_chunk(std::vector<std::uint8_t>& out, const char (&type)[5], const std::vector<std::uint8_t>& data) {
  put_u32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t type_at = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  const uLong crc = crc32(0L, out.data() + type_at, static_cast<uInt>(out.size() - type_at));
  put_u32(out, static_cast<std::uint32_t>(crc));
}

// The "up" filter suits flat-shaded art well and, being fixed, keeps output stable.
std::vector<std::uint8_t> filtered_rows(const std::vector<std::uint8_t>& rgba, int width, int height) {
  const std::size_t stride = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> rows;
  rows.reserve((stride + 1) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    // Each row starts with its filter type: 0, none, for the first, which has no row above it, and
    // 2, up, for the rest.
    rows.push_back(y == 0 ? 0 : 2);
    const std::uint8_t* row = rgba.data() + stride * static_cast<std::size_t>(y);
    if (y == 0) {
      rows.insert(rows.end(), row, row + stride);
      continue;
    }
    const std::uint8_t* above = row - stride;
    // The difference wraps modulo 256, as decoders expect: 10 below 20 is stored as 246, and 246 +
    // 20 wraps back to 10.
    for (std::size_t i = 0; i < stride; ++i) rows.push_back(static_cast<std::uint8_t>(row[i] - above[i]));
  }
  return rows;
}

}  // namespace

void write_png(const Canvas& canvas, const std::filesystem::path& path) {
  const std::vector<std::uint8_t> raw = filtered_rows(canvas.to_rgba8(), canvas.width(), canvas.height());
  // Worst-case size; compress2 overwrites it with the size really used, and the resize below cuts
  // off the unused tail.
  uLongf packed_size = compressBound(static_cast<uLong>(raw.size()));
  std::vector<std::uint8_t> packed(packed_size);
  if (compress2(packed.data(), &packed_size, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK) {
    throw std::runtime_error("cannot compress " + path.string());
  }
  packed.resize(packed_size);

  std::vector<std::uint8_t> header;
  put_u32(header, static_cast<std::uint32_t>(canvas.width()));
  put_u32(header, static_cast<std::uint32_t>(canvas.height()));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter set, no interlace

  std::vector<std::uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  put_chunk(file, "IHDR", header);
  put_chunk(file, "IDAT", packed);
  put_chunk(file, "IEND", {});

  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  // Also catches a path that could not be opened, since writing to a failed stream leaves it
  // failed.
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace assetgen
