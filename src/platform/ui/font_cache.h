#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>

struct _TTF_Font;

namespace engine {

// Opened fonts by file and pixel size, kept for the run. A font file that cannot
// be opened is reported once, whatever sizes are asked of it, and later asks for
// it get nothing.
class FontCache {
 public:
  static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  FontCache();
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  _TTF_Font* Get(const std::string& file, int pixelSize);

 private:
  std::map<std::pair<std::string, int>, _TTF_Font*> fonts_;
  std::set<std::string> unopenable_;
  bool ready_ = false;
};

}  // namespace engine
