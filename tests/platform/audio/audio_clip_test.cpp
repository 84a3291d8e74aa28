/*
 * Checks that sound files load with the right length and that unusable ones become a silent clip
 * plus one error. The sounds are built in memory, WAV by a shared helper and Ogg Vorbis by running
 * the encoder, then written out and loaded through the runtime. Broken inputs are damaged or oddly
 * configured WAV bytes, plain text, or nothing at all.
 */
#include "platform/audio/audio_clip.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <vorbis/vorbisenc.h>

#include "platform/audio/audio_source.h"
#include "platform/audio/audio_test_support.h"
#include "platform/log.h"
#include "platform/objects/game_object.h"

namespace {

using engine::AudioClip;

// An Ogg Vorbis stream of `frames` frames of mono silence.
std::string OggBytes(long rate, int frames) {
  vorbis_info info;
  vorbis_info_init(&info);
  EXPECT_EQ(vorbis_encode_init_vbr(&info, 1, rate, 0.1f), 0);
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 1);

  std::string out;
  ogg_page page;
  // Pageout hands over a page once enough data has gathered, while flush forces out what is left.
  auto writePages = [&](bool flush) {
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
      out.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
      out.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
    }
  };
  ogg_packet headers[3];
  vorbis_analysis_headerout(&dsp, &comment, &headers[0], &headers[1], &headers[2]);
  for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
  // Vorbis audio has to start on a fresh page, so the headers are flushed before any sound is
  // encoded.
  writePages(true);

  float** buffer = vorbis_analysis_buffer(&dsp, frames);
  std::fill(buffer[0], buffer[0] + frames, 0.0f);
  vorbis_analysis_wrote(&dsp, frames);
  // Writing 0 frames marks the end of the stream. The encoder then releases its last blocks and
  // sets the final position to the real frame count, so the length is not rounded up to whole
  // blocks.
  vorbis_analysis_wrote(&dsp, 0);
  while (vorbis_analysis_blockout(&dsp, &block) == 1) {
    // Packets are fetched from the bitrate manager below, so the analysis gets no packet to fill.
    vorbis_analysis(&block, nullptr);
    vorbis_bitrate_addblock(&block);
    ogg_packet packet;
    while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
      ogg_stream_packetin(&stream, &packet);
      writePages(false);
    }
  }
  writePages(true);

  ogg_stream_clear(&stream);
  // The block depends on the DSP state and that on info, so they are cleared in this order, with
  // info last.
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

std::string WithoutDataChunk() {
  // Cuts just before the first "data" tag and keeps the headers ahead of it.
  std::string bytes = test::WavBytes({});
  return bytes.substr(0, bytes.find("data"));
}

class AudioClipTest : public test::AudioTest {
 protected:
  const AudioClip* Load(const std::string& path) { return Runtime().GetResources().LoadPath<AudioClip>(path); }
};

TEST_F(AudioClipTest, LengthComesFromTheFile) {
  struct Case {
    std::string file;
    std::string bytes;
    double seconds;
  };
  // Seconds are frames / rate, where a frame holds one sample for each channel: 22050 / 44100 =
  // 0.5 in stereo. Sample width and padding must not change the result.
  const std::vector<Case> cases = {
      {"mono.wav", test::WavBytes({}), 0.25},
      {"stereo.wav", test::WavBytes({.rate = 44100, .channels = 2, .frames = 22050}), 0.5},
      {"eight_bit.wav", test::WavBytes({.rate = 11025, .bitsPerSample = 8, .frames = 11025}), 1.0},
      {"padded.wav", test::WavBytes({.frames = 1000, .padding = true}), 0.125},
      {"music.ogg", OggBytes(22050, 11025), 0.5},
  };
  engine::LogCapture log;
  for (const Case& c : cases) {
    const AudioClip* clip = Load(WriteSound(c.file, c.bytes));
    ASSERT_NE(clip, nullptr) << c.file;
    EXPECT_DOUBLE_EQ(clip->Length(), c.seconds) << c.file;
    EXPECT_FALSE(clip->IsSilent()) << c.file;
    EXPECT_EQ(clip->Name(), std::filesystem::path(c.file).stem().string());
  }
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(AudioClipTest, ABrokenOrMissingFileIsReportedOnceAndPlaysSilence) {
  std::string truncated = test::WavBytes({});
  // The sizes in the header stay as they were and now promise 10 bytes more than the file holds.
  truncated.resize(truncated.size() - 10);
  std::string noRate = test::WavBytes({.rate = 0});
  const std::vector<std::pair<std::string, std::string>> broken = {
      {"not_riff.wav", "this is no sound"},
      {"no_data.wav", WithoutDataChunk()},
      {"truncated.wav", truncated},
      {"no_rate.wav", noRate},
      {"empty.wav", ""},
      {"not_vorbis.ogg", "OggS but nothing more"},
  };
  std::vector<std::string> paths = {"sounds/missing.wav"};
  for (const auto& [file, bytes] : broken) paths.push_back(WriteSound(file, bytes));

  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    engine::LogCapture log;
    const AudioClip* clip = Load(path);
    ASSERT_NE(clip, nullptr);
    // The failed load is remembered: a second request returns the same silent clip and adds no
    // second error.
    EXPECT_EQ(Load(path), clip);
    ASSERT_EQ(log.Messages(engine::LogLevel::Error).size(), 1u);
    // rfind limited to position 0 tests that the message starts with the path.
    EXPECT_EQ(log.Messages(engine::LogLevel::Error)[0].rfind(path + ": ", 0), 0u)
        << log.Messages(engine::LogLevel::Error)[0];
    EXPECT_TRUE(clip->IsSilent());
    EXPECT_EQ(clip->Length(), 0.0);

    auto& source = engine::GameObject::Create("Speaker").AddComponent<engine::AudioSource>();
    source.SetClip(clip);
    // Even a looping source must stop on a clip of length 0, which could otherwise repeat without
    // end.
    source.loop = true;
    source.Play();
    Step();
    EXPECT_FALSE(source.IsPlaying());
  }
}

}  // namespace
