/*
 * Renders the catalogues of sprites, sounds and music to files, along with the icons, and lists
 * all but the icons in one manifest. Each writer makes its own folder, walks its catalogue and
 * records an entry after the file is written. Sprites and music run on threads of their own while
 * sounds and icons are made on the calling thread, and the manifest is written last.
 */
#include "asset_generator.h"

#include <cstdint>
#include <future>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "contact_sheet.h"
#include "icon.h"
#include "manifest.h"
#include "mastering.h"
#include "music_catalogue.h"
#include "png_writer.h"
#include "rig_sheet.h"
#include "sound_catalogue.h"
#include "sprite_catalogue.h"
#include "wav_writer.h"

namespace assetgen {
namespace {

// A folder that already exists is no error, so a second run writes into the same places.
std::filesystem::path make_folder(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (error) throw std::runtime_error("cannot create folder " + path.string() + ": " + error.message());
  return path;
}

// Each sound's noise comes from its own name, so adding a sound changes no other.
std::uint64_t seed_of(const std::string& name) {
  // FNV-1a over the bytes of the name; the product wraps at 64 bits by design. The cast to
  // unsigned char gives the same seed whether or not char is signed.
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
  return hash;
}

double seconds(const std::vector<float>& samples) { return static_cast<double>(samples.size()) / sample_rate; }

}  // namespace

AssetGenerator::AssetGenerator(std::filesystem::path output, bool with_contact_sheet)
    : output_(std::move(output)), with_contact_sheet_(with_contact_sheet) {}

void AssetGenerator::run() const {
  // The three kinds share nothing, so they are made side by side; each keeps
  // its own manifest part and the parts are joined in a fixed order.
  Manifest sprites;
  Manifest sounds;
  Manifest music;
  // The futures are declared after the manifests they fill. If write_sounds throws, their
  // destructors wait for the threads before the manifests go away.
  auto sprite_work = std::async(std::launch::async, [&] { write_sprites(sprites); });
  auto music_work = std::async(std::launch::async, [&] { write_music(music); });
  write_sounds(sounds);
  write_icons();
  // get() waits and rethrows what a thread threw, so a failed part leaves no new manifest behind.
  // Only after both calls may the parts be read.
  sprite_work.get();
  music_work.get();
  sprites.append(sounds);
  sprites.append(music);
  sprites.write(output_ / "manifest.json");
}

void AssetGenerator::write_sprites(Manifest& manifest) const {
  const std::filesystem::path folder = make_folder(output_ / "sprites");
  ContactSheet sheet;
  RigSheet rig;
  for (const SpriteSpec& entry : sprite_catalogue()) {
    Canvas canvas(entry.width, entry.height);
    entry.draw(canvas);
    const std::string file = entry.name + ".png";
    write_png(canvas, folder / file);
    manifest.add_sprite("sprites/" + file, entry.width, entry.height, entry.pivot, entry.border);
    // The sheets get the canvas just written, so they need no second drawing.
    if (with_contact_sheet_) {
      sheet.add(entry.name, canvas);
      rig.add(entry, canvas);
    }
  }
  if (with_contact_sheet_) {
    sheet.write(output_ / "contact_sheet.png");
    rig.write(output_ / "rig_sheet.png");
  }
}

void AssetGenerator::write_sounds(Manifest& manifest) const {
  const std::filesystem::path folder = make_folder(output_ / "sounds");
  for (const SoundSpec& entry : sound_catalogue()) {
    std::vector<float> samples = Synth::render(entry.patch, seed_of(entry.name));
    Mastering::finish_sound(samples, entry.peak);
    // Checked after finishing and before writing, so the check sees the very samples that go into
    // the file.
    Mastering::check(samples, "sound " + entry.name);
    const std::string file = entry.name + ".wav";
    write_wav(samples, folder / file);
    manifest.add_sound("sounds/" + file, seconds(samples), false);
  }
}

void AssetGenerator::write_music(Manifest& manifest) const {
  const std::filesystem::path folder = make_folder(output_ / "music");
  for (const Song& song : music_catalogue()) {
    std::vector<float> samples = Sequencer::render(song);
    Mastering::finish_loop(samples, song.peak);
    Mastering::check(samples, "music " + song.name);
    const std::string file = song.name + ".wav";
    write_wav(samples, folder / file);
    manifest.add_sound("music/" + file, seconds(samples), true);
  }
}

// Not sprites of the game: the desktop and the window take them by size.
void AssetGenerator::write_icons() const {
  const std::filesystem::path folder = make_folder(output_ / "icons");
  for (const int size : icon_sizes) {
    Canvas canvas(size, size);
    draw_icon(canvas);
    write_png(canvas, folder / ("icon_" + std::to_string(size) + ".png"));
  }
}

}  // namespace assetgen
