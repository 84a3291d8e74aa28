#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// One file that is read whole and replaced whole, so that a crash at any point
// of a write leaves either the old or the new content under its name:
// temporary file, flush, rename, folder flush, in that order. The paths a write
// needs are worked out when it is made, so that writing asks the heap for
// nothing (a save runs during play). Nothing here throws.
class DurableFile {
 public:
  explicit DurableFile(std::filesystem::path file);

  const std::filesystem::path& Path() const { return file_; }

  struct Content {
    bool exists = false;
    std::string text;
    std::string error;  // why an existing file could not be read
  };
  Content Read() const;

  // Returns why the write failed, or an empty string.
  std::string Replace(std::string_view content) const;

 private:
  std::filesystem::path file_;
  std::filesystem::path temporary_;
  std::filesystem::path folder_;
};

}  // namespace engine
