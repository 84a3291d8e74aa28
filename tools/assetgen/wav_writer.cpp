/*
 * Builds a whole mono WAV file in memory, header first and then the samples, and writes it out in
 * one call.
 */
#include "wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

#include "synth.h"

namespace assetgen {
namespace {

// Shifting out the low byte first gives little-endian order on any host, so 0x1234 over two bytes
// becomes 34 12.
void put(std::vector<char>& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

void put_tag(std::vector<char>& out, const char (&tag)[5]) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

void write_wav(const std::vector<float>& samples, const std::filesystem::path& path) {
  const auto data_bytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::vector<char> file;
  file.reserve(44 + data_bytes);
  put_tag(file, "RIFF");
  // Counts the bytes after this field: 4 for WAVE, 24 for the fmt chunk and 8 for the data header.
  put(file, 36 + data_bytes, 4);
  put_tag(file, "WAVE");
  put_tag(file, "fmt ");
  put(file, 16, 4);
  put(file, 1, 2);  // PCM
  put(file, 1, 2);  // mono
  put(file, sample_rate, 4);
  put(file, sample_rate * 2, 4);
  put(file, 2, 2);
  put(file, 16, 2);
  put_tag(file, "data");
  put(file, data_bytes, 4);
  for (float s : samples) {
    // Clamping before scaling keeps the result within 16 bits: 1.5 becomes 32767 and -1.0 becomes
    // -32767.
    const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    put(file, static_cast<std::uint16_t>(v), 2);
  }
  std::ofstream out(path, std::ios::binary);
  out.write(file.data(), static_cast<std::streamsize>(file.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace assetgen
