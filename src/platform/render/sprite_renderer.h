#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "platform/animation/animated_sprite.h"
#include "platform/color.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace engine {

enum class SpriteDrawMode : std::int32_t { Simple = 0, Sliced = 1, Tiled = 2 };

// Draws a sprite at its object, tinted by its colour. Simple draws the picture
// at its own size; Sliced stretches it to the size keeping the border corners;
// Tiled repeats it at its own size to fill the size (the last row and column
// cut off). Flips mirror about the pivot. What changes the picture goes
// through a setter, so that the renderer knows when it changed.
class SpriteRenderer final : public Renderer, public IAnimatedSprite {
 public:
  const Sprite* GetSprite() const { return sprite_; }
  // Also what the sprite curves of animation clips set.
  void SetSprite(const Sprite* sprite) override {
    if (sprite_ != sprite) BoundsChanged();
    sprite_ = sprite;
  }
  const Color& GetColor() const { return color_; }
  // Also what the colour curves of animation clips set.
  void SetColor(const Color& color) override { color_ = color; }
  bool FlipX() const { return flipX_; }
  void SetFlipX(bool flip) { flipX_ = flip; }
  bool FlipY() const { return flipY_; }
  void SetFlipY(bool flip) { flipY_ = flip; }
  SpriteDrawMode DrawMode() const { return drawMode_; }
  void SetDrawMode(SpriteDrawMode mode) {
    if (drawMode_ != mode) BoundsChanged();
    drawMode_ = mode;
  }
  // World units, for Sliced and Tiled.
  glm::vec2 Size() const { return size_; }
  void SetSize(glm::vec2 size) {
    if (size_ != size) BoundsChanged();
    size_ = size;
  }
  // 0..1: how far the picture is covered in white, as a hit flashes it.
  float Flash() const { return flash_; }
  void SetFlash(float flash) { flash_ = flash; }

  // The size it is drawn at, before the object's scale.
  glm::vec2 DrawnSize() const;
  Bounds2D WorldBounds() const override;
  bool BoundsFollowPlacement() const override { return true; }
  void Draw(DrawContext& context) const override;

  static void DescribeFields(Fields<SpriteRenderer>& f);

 private:
  // The drawn rectangle around the pivot, before flips and the transform.
  Bounds2D LocalRect() const;
  Bounds2D ComputeWorldBounds() const;
  // A Simple picture at full opacity: its transparent top left out, its opaque
  // bottom drawn without blending, the rows between blended.
  void DrawInAlphaBands(DrawContext& context, const glm::mat4& toWorld, const Bounds2D& rect) const;
  void DrawSliced(DrawContext& context, const glm::mat4& toWorld, const Bounds2D& rect) const;
  void DrawTiled(DrawContext& context, const glm::mat4& toWorld, const Bounds2D& rect) const;
  void AddPart(DrawContext& context, const glm::mat4& toWorld, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin,
               glm::vec2 uvMax) const;

  const Sprite* sprite_ = nullptr;
  Color color_;
  bool flipX_ = false;
  bool flipY_ = false;
  SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
  glm::vec2 size_{1.0f, 1.0f};
  float flash_ = 0.0f;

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
