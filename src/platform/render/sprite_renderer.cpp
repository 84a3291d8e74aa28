/*
 * Works out the rectangle a sprite covers and turns it into quads for the draw context.
 * LocalRect() is the common start of WorldBounds() and Draw(), and the draw modes add their quads
 * through AddPart(). Draw() then flushes what was added, except for a plain Simple picture, where
 * DrawInAlphaBands() flushes each band itself.
 */
#include "platform/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/objects/game_object.h"
#include "platform/render/draw_context.h"
#include "platform/resources/type_registry.h"

namespace engine {

glm::vec2 SpriteRenderer::DrawnSize() const {
  if (drawMode_ != SpriteDrawMode::Simple) return size_;
  return sprite_ ? sprite_->Size() : glm::vec2(0.0f);
}

Bounds2D SpriteRenderer::LocalRect() const {
  const glm::vec2 drawn = DrawnSize();
  const glm::vec2 pivot = sprite_ ? sprite_->Pivot() : glm::vec2(0.5f);
  // The pivot lies at the local origin: a size of 2 by 1 with the pivot (0.5, 0) spans (-1, 0) to
  // (1, 1).
  return {-pivot * drawn, (glm::vec2(1.0f) - pivot) * drawn};
}

Bounds2D SpriteRenderer::WorldBounds() const {
  // The stored source starts with placement 0, which a real change count never is, so the first
  // call always computes.
  const BoundsSource source{GetTransform().WorldChangeCount(), sprite_, drawMode_, size_};
  if (source == boundsSource_) return bounds_;
  bounds_ = ComputeWorldBounds();
  boundsSource_ = source;
  return bounds_;
}

Bounds2D SpriteRenderer::ComputeWorldBounds() const { return LocalRect().Through(GetTransform().LocalToWorldMatrix()); }

void SpriteRenderer::AddPart(DrawContext& context, const glm::mat4& toWorld, glm::vec2 min, glm::vec2 max,
                             glm::vec2 uvMin, glm::vec2 uvMax) const {
  if (min.x >= max.x || min.y >= max.y) return;
  const glm::vec2 mirror(flipX_ ? -1.0f : 1.0f, flipY_ ? -1.0f : 1.0f);
  // Counter-clockwise from the bottom left. Flips negate the positions about the pivot while each
  // corner keeps its texture coordinates, which mirrors the picture.
  const glm::vec2 local[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
  glm::vec2 world[4];
  for (int i = 0; i < 4; ++i) world[i] = glm::vec2(toWorld * glm::vec4(local[i] * mirror, 0.0f, 1.0f));
  context.AddQuad(world, color_, uvMin, uvMax);
}

void SpriteRenderer::DrawSliced(DrawContext& context, const glm::mat4& toWorld, const Bounds2D& rect) const {
  // The last argument is the world units one pixel covers, 0.01 at 100 pixels per unit.
  const SliceGrid grid = MakeSliceGrid(*sprite_, rect.min, rect.max, 1.0f / sprite_->PixelsPerUnit());
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column)
      AddPart(context, toWorld, {grid.xs[column], grid.ys[row]}, {grid.xs[column + 1], grid.ys[row + 1]},
              {grid.us[column], grid.vs[row]}, {grid.us[column + 1], grid.vs[row + 1]});
}

void SpriteRenderer::DrawTiled(DrawContext& context, const glm::mat4& toWorld, const Bounds2D& rect) const {
  const glm::vec2 tile = sprite_->Size();
  // Tiles start at the bottom left, and the last ones are cut in size and texture alike: tiles 1
  // wide from x = 0 to 2.5 give widths 1, 1 and 0.5, the last with u ending at 0.5.
  for (float y = rect.min.y; y < rect.max.y; y += tile.y) {
    const float top = std::min(y + tile.y, rect.max.y);
    for (float x = rect.min.x; x < rect.max.x; x += tile.x) {
      const float right = std::min(x + tile.x, rect.max.x);
      AddPart(context, toWorld, {x, y}, {right, top}, {0.0f, 0.0f}, {(right - x) / tile.x, (top - y) / tile.y});
    }
  }
}

void SpriteRenderer::Draw(DrawContext& context) const {
  if (!sprite_) return;
  const Bounds2D rect = LocalRect();
  const glm::mat4 toWorld = GetTransform().LocalToWorldMatrix();
  // Only then is the drawn alpha the picture's own, which the shortcuts for opaque rows depend on.
  const bool plain = color_.a >= 1.0f && !(flash_ > 0.0f);
  switch (drawMode_) {
    case SpriteDrawMode::Simple:
      if (plain) {
        DrawInAlphaBands(context, toWorld, rect);
        return;
      }
      AddPart(context, toWorld, rect.min, rect.max, {0.0f, 0.0f}, {1.0f, 1.0f});
      break;
    case SpriteDrawMode::Sliced:
      DrawSliced(context, toWorld, rect);
      break;
    case SpriteDrawMode::Tiled:
      DrawTiled(context, toWorld, rect);
      break;
  }
  if (plain && sprite_->IsOpaque())
    context.FlushOpaque(*sprite_);
  else
    context.Flush(sprite_, flash_);
}

void SpriteRenderer::DrawInAlphaBands(DrawContext& context, const glm::mat4& toWorld, const Bounds2D& rect) const {
  const Sprite::AlphaRows& rows = sprite_->Rows();
  const int height = sprite_->Height();
  // Rows count from the top, local y from the bottom.
  const auto y = [&](int row) {
    // With the rectangle from 0 to 2 and 100 rows, row 25 lies at 2 - 0.25 * 2 = 1.5.
    return rect.max.y - static_cast<float>(row) / static_cast<float>(height) * (rect.max.y - rect.min.y);
  };
  // Of 10 rows with AlphaRows {3, 6}, this band draws rows 6 to 9 unblended and the next one rows
  // 3 to 6 blended. A wholly transparent picture enters neither.
  if (rows.opaqueFrom < height) {
    AddPart(context, toWorld, rect.min, {rect.max.x, y(rows.opaqueFrom)}, {0.0f, 0.0f}, {1.0f, 1.0f});
    context.FlushRows(*sprite_, rows.opaqueFrom, height, true);
  }
  if (rows.firstVisible < rows.opaqueFrom) {
    // One opaque row more, drawn twice to the same result, so that no gap
    // opens where the two bands meet on screen.
    const int end = std::min(rows.opaqueFrom + 1, height);
    AddPart(context, toWorld, {rect.min.x, y(end)}, {rect.max.x, y(rows.firstVisible)}, {0.0f, 0.0f}, {1.0f, 1.0f});
    context.FlushRows(*sprite_, rows.firstVisible, end, false);
  }
}

void SpriteRenderer::DescribeFields(Fields<SpriteRenderer>& f) {
  f.Add("sprite", &SpriteRenderer::sprite_)
      .Add("color", &SpriteRenderer::color_)
      .Add("flipX", &SpriteRenderer::flipX_)
      .Add("flipY", &SpriteRenderer::flipY_)
      .Add("drawMode", &SpriteRenderer::drawMode_)
      .Add("size", &SpriteRenderer::size_);
}

namespace {
// The enum is registered first, and the component follows only if that returned true.
[[maybe_unused]] const bool registered =
    RegisterEnum<SpriteDrawMode>(
        {{"Simple", SpriteDrawMode::Simple}, {"Sliced", SpriteDrawMode::Sliced}, {"Tiled", SpriteDrawMode::Tiled}}) &&
    RegisterComponent<SpriteRenderer, Renderer>("SpriteRenderer");
}  // namespace

}  // namespace engine
