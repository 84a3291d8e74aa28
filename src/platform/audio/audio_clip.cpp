/*
 * Turns sound files into clips for Resources, measuring a file's length without decoding its
 * sound. A LoadError stops here and becomes a silent clip, so callers get a clip for a bad file
 * too.
 */
#include "platform/audio/audio_clip.h"

#include <fmt/format.h>

#include "platform/audio/sound_length.h"
#include "platform/log.h"
#include "platform/resources/resources.h"
#include "platform/scenes/load_context.h"

namespace engine {

std::unique_ptr<AudioClip> AudioClip::Read(const std::filesystem::path& file, const std::string& path) {
  try {
    return std::make_unique<AudioClip>(file, SoundFileSeconds(file));
  } catch (const LoadError& e) {
    Log::Error(fmt::format("{}: {}; playing silence instead", path, e.what()));
    return Silence();
  }
}

namespace {
std::unique_ptr<Asset> ReadClip(Resources&, const std::filesystem::path& file, const std::string& path) {
  return AudioClip::Read(file, path);
}
// Set during static initialisation; the second reader is registered only when the first
// registration succeeds.
[[maybe_unused]] const bool registered =
    Resources::RegisterFileReader(".wav", ReadClip) && Resources::RegisterFileReader(".ogg", ReadClip);
}  // namespace

}  // namespace engine
