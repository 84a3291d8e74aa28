#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/resources/asset.h"

namespace engine {

class Resources;

// A picture from a PNG under the content folder (or the generated one), with an
// optional description beside it: "sprites/crate.png" reads "sprites/crate.json"
//   {"pixels_per_unit": 100, "pivot": [0.5, 0.5], "border": [left, bottom, right, top]}
// or, failing that, its entry in the manifest.json of the folder it came from.
// The pivot is a fraction of the size from the bottom left; borders are pixels
// and mark the corners a sliced sprite keeps unstretched. A missing or broken
// picture is reported once and becomes a placeholder that is easy to spot.
class Sprite final : public Asset {
 public:
  static constexpr float kDefaultPixelsPerUnit = 100.0f;

  // Pixels are RGBA bytes, top row first, as PNGs store them.
  Sprite(int width, int height, std::vector<std::uint8_t> pixels);
  static std::unique_ptr<Sprite> Placeholder();
  // Reads `file`; a placeholder (and one error line naming `path`) when it cannot.
  // A fault of the folder's manifest is reported through `resources` when given,
  // once for all the pictures that read it.
  static std::unique_ptr<Sprite> Read(const std::filesystem::path& file, const std::string& path,
                                      Resources* resources = nullptr);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // A picture read from a file is decoded when first asked for, which only
  // drawing does: a headless run that draws nothing never pays for it. A file
  // that passed the checks on reading but still cannot be decoded is reported
  // then, and draws as placeholder checks of its size.
  const std::vector<std::uint8_t>& Pixels() const;
  bool IsPlaceholder() const { return placeholder_; }

  // Where the picture's see-through part lies, in rows from the top: rows
  // before `firstVisible` are wholly transparent, rows from `opaqueFrom` to the
  // bottom wholly opaque. Drawing skips the first and need not blend the second,
  // which is most of a backdrop's cost with SDL's software renderer.
  struct AlphaRows {
    int firstVisible = 0;
    int opaqueFrom = 0;
  };
  // Worked out when first asked for, which only drawing does.
  const AlphaRows& Rows() const;
  bool IsOpaque() const { return Rows().opaqueFrom == 0; }

  float PixelsPerUnit() const { return pixelsPerUnit_; }
  glm::vec2 Pivot() const { return pivot_; }
  // Left, bottom, right, top, in pixels.
  glm::vec4 Border() const { return border_; }
  // In world units.
  glm::vec2 Size() const { return glm::vec2(width_, height_) / pixelsPerUnit_; }

  void SetPixelsPerUnit(float pixelsPerUnit) { pixelsPerUnit_ = pixelsPerUnit; }
  void SetPivot(glm::vec2 pivot) { pivot_ = pivot; }
  void SetBorder(glm::vec4 border) { border_ = border; }

 private:
  int width_;
  int height_;
  mutable std::vector<std::uint8_t> pixels_;
  float pixelsPerUnit_ = kDefaultPixelsPerUnit;
  glm::vec2 pivot_{0.5f, 0.5f};
  glm::vec4 border_{0.0f};
  bool placeholder_ = false;
  mutable std::optional<AlphaRows> rows_;
  // The PNG file until it is decoded, and the name to report it by.
  mutable std::vector<std::uint8_t> encoded_;
  std::string path_;
};

}  // namespace engine
