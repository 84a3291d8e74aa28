#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "canvas.h"

namespace assetgen {

// Every sprite, labelled, on the dark blue the game is played against: one
// picture for a reviewer to judge the whole set.
class ContactSheet {
 public:
  void add(const std::string& name, const Canvas& sprite);
  void write(const std::filesystem::path& file) const;

 private:
  struct Entry {
    std::string name;
    Canvas sprite;
  };
  std::vector<Entry> entries_;
};

}  // namespace assetgen
