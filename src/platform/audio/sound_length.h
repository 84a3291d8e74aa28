#pragma once

#include <filesystem>

namespace engine {

// The playing time of a sound file in seconds, read without a sound device:
// from the RIFF chunks of a WAV file, from the stream of an Ogg Vorbis file.
// Throws LoadError saying what is wrong when the file is missing or cannot be
// understood.
double SoundFileSeconds(const std::filesystem::path& file);

}  // namespace engine
