#pragma once

#include <memory>

#include "platform/audio/audio_backend.h"

namespace engine {

// Opens the sound device through SDL_mixer (44100 Hz stereo): each voice is the
// mixer channel of its number. Null, with one warning line, when no device can
// be opened.
std::unique_ptr<AudioBackend> OpenSdlAudioBackend();

}  // namespace engine
