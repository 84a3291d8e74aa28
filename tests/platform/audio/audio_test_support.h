#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/runtime.h"
#include "support/runtime_fixture.h"

namespace test {

// The bytes of a PCM WAV file of silence. `padding` puts an odd-sized "LIST"
// chunk before the format, as some editors write.
struct WavLayout {
  std::uint32_t rate = 8000;
  std::uint16_t channels = 1;
  std::uint16_t bitsPerSample = 16;
  std::uint32_t frames = 2000;
  bool padding = false;
};

inline std::string WavBytes(const WavLayout& layout) {
  std::string out;
  auto put = [&](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
  };
  const std::uint32_t blockAlign = layout.channels * layout.bitsPerSample / 8u;
  const std::uint32_t dataBytes = layout.frames * blockAlign;
  out += "RIFF";
  put(0, 4);  // patched below
  out += "WAVE";
  if (layout.padding) {
    out += "LIST";
    put(3, 4);
    out += "abc";
    out.push_back('\0');
  }
  out += "fmt ";
  put(16, 4);
  put(1, 2);
  put(layout.channels, 2);
  put(layout.rate, 4);
  put(layout.rate * blockAlign, 4);
  put(blockAlign, 2);
  put(layout.bitsPerSample, 2);
  out += "data";
  put(dataBytes, 4);
  out.append(dataBytes, '\0');
  const auto riffSize = static_cast<std::uint32_t>(out.size() - 8);
  for (std::size_t i = 0; i < 4; ++i) out[4 + i] = static_cast<char>((riffSize >> (8 * i)) & 0xff);
  return out;
}

// A runtime over the fixture content whose generated folder is a fresh
// temporary one, where a test writes the sounds it plays; headless unless it
// asks for the sound device.
class AudioTest : public ::testing::Test {
 protected:
  explicit AudioTest(bool audioDevice = false) {
    generated_ =
        std::filesystem::temp_directory_path() / ("audio_test-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(generated_);
    std::filesystem::create_directories(generated_ / "sounds");
    engine::RuntimeOptions options;
    options.assets = FixtureAssets();
    options.generatedAssets = generated_;
    options.backend = std::make_unique<SteppedBackend>(&frameSeconds_);
    options.audioDevice = audioDevice;
    runtime_ = std::make_unique<engine::Runtime>(std::move(options));
  }
  ~AudioTest() override {
    runtime_.reset();
    std::filesystem::remove_all(generated_);
  }

  // Writes sounds/<name> into the generated folder; its content path.
  std::string WriteSound(const std::string& name, const std::string& bytes) {
    std::ofstream(generated_ / "sounds" / name, std::ios::binary) << bytes;
    return "sounds/" + name;
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) runtime_->RunFrame();
  }
  engine::Runtime& Runtime() { return *runtime_; }
  engine::AudioSystem& Audio() { return runtime_->GetAudio(); }

  // A power of two, so that simulated time adds up exactly.
  float frameSeconds_ = 1.0f / 16.0f;
  std::filesystem::path generated_;
  std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace test
