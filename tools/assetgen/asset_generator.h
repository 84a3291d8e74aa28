#pragma once

#include <filesystem>

namespace assetgen {

class Manifest;

// Writes every picture, sound and music loop, then manifest.json, under one
// folder, and the game's icon in every size under icons/.
class AssetGenerator {
 public:
  AssetGenerator(std::filesystem::path output, bool with_contact_sheet);
  // Throws std::runtime_error with a one-line reason when something cannot be written.
  void run() const;

 private:
  void write_sprites(Manifest& manifest) const;
  void write_sounds(Manifest& manifest) const;
  void write_music(Manifest& manifest) const;
  void write_icons() const;

  std::filesystem::path output_;
  bool with_contact_sheet_;
};

}  // namespace assetgen
