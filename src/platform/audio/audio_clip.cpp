#include "platform/audio/audio_clip.h"

#include <fmt/format.h>

#include "platform/audio/sound_length.h"
#include "platform/load_context.h"
#include "platform/log.h"
#include "platform/resources.h"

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
[[maybe_unused]] const bool registered =
    Resources::RegisterFileReader(".wav", AudioClip::Read) && Resources::RegisterFileReader(".ogg", AudioClip::Read);
}  // namespace

}  // namespace engine
