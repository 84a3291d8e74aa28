#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/resources/asset.h"

namespace engine {

// A sound from a WAV or Ogg Vorbis file under the content folder (or the
// generated one), loaded by path ("sounds/jump.wav"). Its length is read from the
// file itself, so it is known with or without a sound device. A missing or
// broken file is reported once and becomes silence: a clip of length 0, which
// plays and ends at once.
class AudioClip final : public Asset {
 public:
  AudioClip(std::filesystem::path file, double seconds) : file_(std::move(file)), seconds_(seconds) {}
  static std::unique_ptr<AudioClip> Silence() { return std::make_unique<AudioClip>(std::filesystem::path{}, 0.0); }
  // Reads `file`; silence (and one error line naming `path`) when it cannot.
  static std::unique_ptr<AudioClip> Read(const std::filesystem::path& file, const std::string& path);

  double Length() const { return seconds_; }
  bool IsSilent() const { return file_.empty(); }
  // Where the sound device decodes it from; empty for silence.
  const std::filesystem::path& File() const { return file_; }

 private:
  std::filesystem::path file_;
  double seconds_;
};

}  // namespace engine
