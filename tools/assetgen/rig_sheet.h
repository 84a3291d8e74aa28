#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "canvas.h"
#include "sprite_catalogue.h"

namespace assetgen {

// Every character put together from its part sprites at their pivots, the way
// the game will, with the arms bent: one picture for a reviewer to see that
// the joints meet.
class RigSheet {
 public:
  // Keeps the sprites a figure is assembled from and ignores the rest.
  void add(const SpriteSpec& entry, const Canvas& sprite);
  // Throws std::runtime_error when a part is missing or the file cannot be written.
  void write(const std::filesystem::path& file) const;

 private:
  struct Part {
    Canvas sprite;
    Vec2 pivot;  // pixels, y down
  };
  const Part& part(const std::string& name) const;
  void draw_figure(Canvas& sheet, const std::string& who, Vec2 ground) const;
  void draw_arm(Canvas& sheet, const std::string& who, const std::string& side, Vec2 shoulder, float lift, Colour tint,
                bool outlined) const;

  std::map<std::string, Part> parts_;
};

}  // namespace assetgen
