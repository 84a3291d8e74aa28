/*
 * Works out a sound's length from its file, choosing the reader by extension. WAV files are walked
 * chunk by chunk without reading the samples; Ogg files are opened through vorbisfile, which
 * reports the total. Both divide sample frames by the sample rate, and both refuse a rate of zero.
 */
#include "platform/audio/sound_length.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

// The header defines callback tables as static variables that nothing here uses.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <fmt/format.h>
#include <vorbis/vorbisfile.h>

#include "platform/scenes/load_context.h"

namespace engine {
namespace {

// Starts at the last byte, so the first ends up lowest: 44 AC 00 00 in hex becomes 0xAC44, which
// is 44100. `count` may be at most 4, the size of the result.
std::uint32_t LittleEndian(const unsigned char* bytes, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[i];
  return value;
}

struct WavFormat {
  std::uint32_t sampleRate = 0;
  std::uint32_t blockAlign = 0;  // bytes of one sample frame, all channels
};

// The chunks may come in any order and carry others between them ("LIST",
// "fact"); each is padded to an even size.
double WavSeconds(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw LoadError("cannot be opened");
  std::error_code error;
  const std::uintmax_t fileSize = std::filesystem::file_size(file, error);
  if (error) throw LoadError("cannot be opened");

  // Bytes 0 to 3 must be "RIFF" and 8 to 11 "WAVE"; the size between them is not used, as chunks
  // are checked against the real file size.
  std::array<unsigned char, 12> riff{};
  if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size()) ||
      std::string(riff.begin(), riff.begin() + 4) != "RIFF" || std::string(riff.begin() + 8, riff.end()) != "WAVE")
    throw LoadError("expected a RIFF WAVE file");

  std::optional<WavFormat> format;
  std::optional<std::uint32_t> dataBytes;
  std::optional<std::uint32_t> sampleFrames;  // a "fact" chunk counts them for compressed formats
  std::array<unsigned char, 8> header{};
  while (in.read(reinterpret_cast<char*>(header.data()), header.size())) {
    const std::string id(header.begin(), header.begin() + 4);
    const std::uint32_t size = LittleEndian(header.data() + 4, 4);
    const auto start = static_cast<std::uintmax_t>(in.tellg());
    // The sum is made in uintmax_t, wider than the 32-bit size on usual platforms, so a huge chunk
    // size is caught instead of wrapping round to a small one.
    if (start + size > fileSize) throw LoadError(fmt::format("the \"{}\" chunk runs past the end of the file", id));
    if (id == "fmt " || id == "fact") {
      std::array<unsigned char, 16> body{};
      // Only the leading bytes that are needed are read; a longer chunk is accepted and its rest
      // is skipped by the seek below.
      const std::size_t wanted = id == "fmt " ? 16 : 4;
      if (size < wanted || !in.read(reinterpret_cast<char*>(body.data()), static_cast<std::streamsize>(wanted)))
        throw LoadError(fmt::format("the \"{}\" chunk is too short", id));
      if (id == "fmt ")
        format = WavFormat{LittleEndian(body.data() + 4, 4), LittleEndian(body.data() + 12, 2)};
      else
        sampleFrames = LittleEndian(body.data(), 4);
    } else if (id == "data") {
      dataBytes = size;
    }
    in.clear();
    // Seeks from the chunk's start, however much of it was read. A 5-byte chunk starting at 20
    // puts the next header at 26, past one padding byte. The loop ends when no full 8-byte header
    // is left.
    in.seekg(static_cast<std::streamoff>(start + size + (size & 1u)));
  }
  if (!format) throw LoadError("expected a \"fmt \" chunk");
  if (!dataBytes) throw LoadError("expected a \"data\" chunk");
  if (format->sampleRate == 0 || format->blockAlign == 0)
    throw LoadError("the \"fmt \" chunk has no sample rate or frame size");
  // Without a "fact" count, 176400 data bytes at 4 bytes a frame are 44100 frames, or 1.0 second
  // at 44100 Hz. The count comes first because a compressed format's block is not one sample
  // frame.
  const std::uint32_t frames = sampleFrames ? *sampleFrames : *dataBytes / format->blockAlign;
  return static_cast<double>(frames) / format->sampleRate;
}

double OggSeconds(const std::filesystem::path& file) {
  OggVorbis_File stream;
  if (ov_fopen(file.c_str(), &stream) != 0) throw LoadError("expected an Ogg Vorbis file");
  const ogg_int64_t samples = ov_pcm_total(&stream, -1);
  const vorbis_info* info = ov_info(&stream, -1);
  // The rate is copied out before ov_clear frees the info it comes from.
  const long rate = info ? info->rate : 0;
  ov_clear(&stream);
  // ov_pcm_total returns a negative code when the length cannot be told, for instance for a stream
  // that cannot seek.
  if (samples < 0 || rate <= 0) throw LoadError("the Ogg Vorbis stream has no length");
  return static_cast<double>(samples) / static_cast<double>(rate);
}

}  // namespace

double SoundFileSeconds(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) throw LoadError("no such file");
  // The comparison is exact, so ".WAV" in capitals is refused.
  const std::string extension = file.extension().string();
  if (extension == ".wav") return WavSeconds(file);
  if (extension == ".ogg") return OggSeconds(file);
  throw LoadError("expected a .wav or .ogg file");
}

}  // namespace engine
