#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "geometry.h"

namespace assetgen {

// manifest.json: every generated file with what the engine needs to know about it.
class Manifest {
 public:
  void add_sprite(const std::string& path, int width, int height, Vec2 pivot, const std::array<int, 4>& border);
  void add_sound(const std::string& path, double seconds, bool loops);
  void append(const Manifest& other);
  void write(const std::filesystem::path& file) const;

 private:
  std::vector<std::string> entries_;  // one JSON object each, in generation order
};

}  // namespace assetgen
