#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "platform/animation/animated_sprite.h"
#include "platform/color.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace engine {

enum class SpriteDrawMode : std::int32_t { Simple = 0, Sliced = 1, Tiled = 2 };

// Draws a sprite at its object, tinted by `color`. Simple draws the picture at
// its own size; Sliced stretches it to `size` keeping the border corners;
// Tiled repeats it at its own size to fill `size` (the last row and column cut
// off). Flips mirror about the pivot.
class SpriteRenderer final : public Renderer, public IAnimatedSprite {
 public:
  const Sprite* sprite = nullptr;
  Color color;
  bool flipX = false;
  bool flipY = false;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  glm::vec2 size{1.0f, 1.0f};  // world units, for Sliced and Tiled
  // 0..1: how far the picture is covered in white, as a hit flashes it.
  float flash = 0.0f;

  // What the colour and sprite curves of animation clips set.
  void SetColor(const Color& c) override { color = c; }
  void SetSprite(const Sprite* s) override { sprite = s; }

  // The size it is drawn at, before the object's scale.
  glm::vec2 DrawnSize() const;
  Bounds2D WorldBounds() const override;
  void Draw(DrawContext& context) const override;

  static void DescribeFields(Fields<SpriteRenderer>& f);

 private:
  // The drawn rectangle around the pivot, before flips and the transform.
  Bounds2D LocalRect() const;
  Bounds2D ComputeWorldBounds() const;
  void DrawSliced(DrawContext& context, const glm::mat4& toWorld, const Bounds2D& rect) const;
  void DrawTiled(DrawContext& context, const glm::mat4& toWorld, const Bounds2D& rect) const;
  void AddPart(DrawContext& context, const glm::mat4& toWorld, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax) const;

  // The bounds are asked for every frame and mostly unchanged: kept with what
  // they were computed from.
  struct BoundsSource {
    std::uint64_t placement = 0;  // the transform's world change count; never 0
    const Sprite* sprite = nullptr;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    glm::vec2 size{0.0f};
    bool operator==(const BoundsSource&) const = default;
  };
  mutable BoundsSource boundsSource_;
  mutable Bounds2D bounds_;
};

}  // namespace engine
