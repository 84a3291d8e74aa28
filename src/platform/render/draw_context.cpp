/*
 * Gathers triangles in logical screen pixels and hands them to SDL in batches. BeginCamera or
 * BeginScreen sets the mapping, the Add methods append vertices and indices, and a Flush method
 * draws the batch with one texture and empties it. Whatever needs another texture or blend mode
 * must therefore be flushed separately. Textures are made from sprite pixels on first use and kept
 * until the context is destroyed.
 */
#include "platform/render/draw_context.h"

#include <algorithm>
#include <limits>

#include "platform/objects/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"

namespace engine {

namespace {
Uint8 Channel(float value) { return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }
SDL_Color ToSdl(const Color& c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }
}  // namespace

DrawContext::DrawContext(SDL_Renderer* renderer) : renderer_(renderer) {
  // Geometry without a texture blends by this mode, since DrawGathered sets a mode only on
  // textures.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

DrawContext::~DrawContext() {
  // The caches own their textures, which SDL frees along with their renderer, so the context has
  // to go before the renderer does.
  for (auto* cache : {&textures_, &silhouettes_})
    for (auto& [sprite, texture] : *cache) SDL_DestroyTexture(texture);
  for (auto& [band, texture] : bands_) SDL_DestroyTexture(texture);
}

void DrawContext::BeginCamera(const Camera& camera) {
  viewCentre_ = glm::vec2(camera.GetTransform().Position());
  pixelsPerUnit_ = camera.PixelsPerUnit();
  // A clear covers the letterbox bars too, which stay black; only the
  // logical screen shows the camera's background.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const SDL_Color background = ToSdl(camera.backgroundColor);
  SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, 255);
  SDL_RenderFillRect(renderer_, nullptr);
}

// Gives four cuts per axis, in drawn units and in uv. A sprite 32 pixels wide with 8-pixel borders
// has its uv cuts at 0, 0.25, 0.75 and 1, whatever size it is drawn at.
SliceGrid MakeSliceGrid(const Sprite& sprite, glm::vec2 min, glm::vec2 max, float unitsPerPixel) {
  const glm::vec2 pixels(sprite.Width(), sprite.Height());
  const glm::vec4 border = sprite.Border();
  glm::vec2 low = glm::vec2(border.x, border.y) * unitsPerPixel;
  glm::vec2 high = glm::vec2(border.z, border.w) * unitsPerPixel;
  const glm::vec2 drawn = max - min;
  for (int axis = 0; axis < 2; ++axis) {
    const float corners = low[axis] + high[axis];
    // Borders too big for the drawn size shrink in proportion until they just meet: two of 2 units
    // in a width of 3 become 1.5 each, leaving no middle. The second test avoids dividing by zero
    // when there is no border.
    if (corners > drawn[axis] && corners > 0.0f) {
      low[axis] *= drawn[axis] / corners;
      high[axis] *= drawn[axis] / corners;
    }
  }
  return {{min.x, min.x + low.x, max.x - high.x, max.x},
          {min.y, min.y + low.y, max.y - high.y, max.y},
          {0.0f, border.x / pixels.x, 1.0f - border.z / pixels.x, 1.0f},
          {0.0f, border.y / pixels.y, 1.0f - border.w / pixels.y, 1.0f}};
}

// With this centre and scale ToScreen leaves x as it is and only flips y, so positions are logical
// pixels from the bottom left.
void DrawContext::BeginScreen() {
  viewCentre_ = glm::vec2(kLogicalScreenSize) * 0.5f;
  pixelsPerUnit_ = 1.0f;
}

glm::vec2 DrawContext::ToScreen(glm::vec2 world) const {
  // Logical pixels, y down as SDL counts them.
  const glm::vec2 pixels = (world - viewCentre_) * pixelsPerUnit_ + glm::vec2(kLogicalScreenSize) * 0.5f;
  return {pixels.x, static_cast<float>(kLogicalScreenSize.y) - pixels.y};
}

int DrawContext::AddScreenVertex(glm::vec2 screen, const Color& color, glm::vec2 uv) {
  // SDL refuses a whole batch if one uv strays outside 0..1, as sums of tile
  // sizes do by a rounding error.
  const glm::vec2 texel = glm::clamp(uv, glm::vec2(0.0f), glm::vec2(1.0f));
  // Callers count v upwards while SDL counts it downwards, so v = 1 reads the first row of the
  // pixels.
  vertices_.push_back(SDL_Vertex{{screen.x, screen.y}, ToSdl(color), {texel.x, 1.0f - texel.y}});
  return static_cast<int>(vertices_.size()) - 1;
}

int DrawContext::AddVertex(glm::vec2 world, const Color& color, glm::vec2 uv) {
  return AddScreenVertex(ToScreen(world), color, uv);
}

void DrawContext::AddTriangle(int a, int b, int c) {
  indices_.push_back(a);
  indices_.push_back(b);
  indices_.push_back(c);
}

// The corners must go round the quad, starting at the one that takes uvMin; the third takes uvMax.
void DrawContext::AddQuad(const glm::vec2 (&corners)[4], const Color& color, glm::vec2 uvMin, glm::vec2 uvMax) {
  glm::vec2 screen[4];
  glm::vec2 low(std::numeric_limits<float>::max());
  glm::vec2 high(std::numeric_limits<float>::lowest());
  for (int i = 0; i < 4; ++i) {
    screen[i] = ToScreen(corners[i]);
    low = glm::min(low, screen[i]);
    high = glm::max(high, screen[i]);
  }
  // Most tiles of a long stretch of ground lie beyond the screen's edges.
  if (high.x < 0.0f || high.y < 0.0f || low.x > static_cast<float>(kLogicalScreenSize.x) ||
      low.y > static_cast<float>(kLogicalScreenSize.y))
    return;
  // An upright quad is drawn as a rectangle of whole pixels, its edges cut
  // off: at whole pixels, neighbouring tiles meet without a seam.
  bool upright = true;
  // The exact comparison works because low and high were taken from these same corners. Mirrored
  // quads and exact quarter turns pass too.
  for (const glm::vec2& corner : screen)
    upright = upright && (corner.x == low.x || corner.x == high.x) && (corner.y == low.y || corner.y == high.y);
  if (upright) {
    // A shared edge at 10.4 rounds to 10 in both tiles.
    for (glm::vec2& corner : screen) corner = glm::round(corner);
    low = glm::round(low);
  }
  const int first = AddScreenVertex(screen[0], color, uvMin);
  AddScreenVertex(screen[1], color, {uvMax.x, uvMin.y});
  AddScreenVertex(screen[2], color, uvMax);
  AddScreenVertex(screen[3], color, {uvMin.x, uvMax.y});
  // SDL's software renderer draws an upright quad as a scaled copy of the
  // rectangle between the two corners the triangles share, and distorts the
  // picture when that diagonal runs up the screen: it starts at the top left.
  int topLeft = 0;
  // The search needs low rounded just as the corners were. With corner 0 at the bottom left it
  // finds corner 3, giving triangles 3, 0, 1 and 3, 1, 2. A tilted quad usually matches no corner
  // and starts at 0.
  for (int i = 0; i < 4; ++i)
    if (screen[i] == low) topLeft = i;
  AddTriangle(first + topLeft, first + (topLeft + 1) % 4, first + (topLeft + 2) % 4);
  AddTriangle(first + topLeft, first + (topLeft + 2) % 4, first + (topLeft + 3) % 4);
}

void DrawContext::AddStrip(const std::vector<glm::vec2>& points, float startWidth, float endWidth,
                           const Color& startColor, const Color& endColor) {
  if (points.size() < 2) return;
  float total = 0.0f;
  for (std::size_t i = 1; i < points.size(); ++i) total += glm::distance(points[i - 1], points[i]);
  // With all points in one place, the division by total below would have no meaning.
  if (total <= 0.0f) return;
  float along = 0.0f;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (i > 0) along += glm::distance(points[i - 1], points[i]);
    // The side direction averages the neighbouring segments, so joints stay closed.
    const glm::vec2 before = points[i] - points[i == 0 ? 0 : i - 1];
    // At either end the missing neighbour is the point itself, so that segment has no length and
    // the other one alone sets the direction.
    const glm::vec2 after = points[i + 1 < points.size() ? i + 1 : i] - points[i];
    glm::vec2 direction = (glm::length(before) > 0.0f ? glm::normalize(before) : glm::vec2(0.0f)) +
                          (glm::length(after) > 0.0f ? glm::normalize(after) : glm::vec2(0.0f));
    // A line that doubles straight back cancels its two directions, and normalizing zero would
    // give no number.
    if (glm::length(direction) <= 0.0f) direction = glm::vec2(1.0f, 0.0f);
    const glm::vec2 side = glm::normalize(glm::vec2(-direction.y, direction.x));
    const float t = along / total;
    // Widths of 4 and 0 give a half width of 1.5 a quarter of the way along.
    const float halfWidth = 0.5f * (startWidth + (endWidth - startWidth) * t);
    const Color color = Lerp(startColor, endColor, t);
    const int left = AddVertex(points[i] + side * halfWidth, color, {t, 1.0f});
    const int right = AddVertex(points[i] - side * halfWidth, color, {t, 0.0f});
    if (i > 0) {
      // Each point adds exactly two vertices, so the previous point's pair lies two indices back.
      AddTriangle(left - 2, right - 2, right);
      AddTriangle(left - 2, right, left);
    }
  }
}

void DrawContext::Flush(const Sprite* sprite, float flash) {
  // Written as a negated comparison, so a flash that is not a number also draws plainly.
  if (!sprite || !(flash > 0.0f) || indices_.empty()) {
    FlushTexture(sprite ? TextureOf(*sprite) : nullptr);
    return;
  }
  // Draws without emptying the batch, because the white pass reuses the same vertices.
  DrawGathered(TextureOf(*sprite), SDL_BLENDMODE_BLEND);
  const float share = std::min(flash, 1.0f);
  // Only the alpha survives, scaled by the flash: a vertex at 255 with a flash of 0.5 gets 128,
  // laying half-strength white over the sprite.
  for (SDL_Vertex& vertex : vertices_)
    vertex.color = {255, 255, 255, static_cast<Uint8>(static_cast<float>(vertex.color.a) * share + 0.5f)};
  FlushTexture(SilhouetteOf(*sprite));
}

// Without blending the pixels replace what is behind them, and alpha has no effect on the picture.
void DrawContext::FlushOpaque(const Sprite& sprite) { Submit(TextureOf(sprite), SDL_BLENDMODE_NONE); }

// The uvs of the batch span the band alone, not the whole sprite: v = 1 is the top of firstRow and
// v = 0 the bottom of the row before endRow.
void DrawContext::FlushRows(const Sprite& sprite, int firstRow, int endRow, bool opaque) {
  Submit(RowsOf(sprite, firstRow, endRow), opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

void DrawContext::FlushTexture(SDL_Texture* texture) { Submit(texture, SDL_BLENDMODE_BLEND); }

void DrawContext::Submit(SDL_Texture* texture, SDL_BlendMode blending) {
  DrawGathered(texture, blending);
  vertices_.clear();
  indices_.clear();
}

void DrawContext::DrawGathered(SDL_Texture* texture, SDL_BlendMode blending) {
  if (indices_.empty()) return;
  // Set before each draw because the same cached texture serves both opaque and blended batches.
  if (texture) SDL_SetTextureBlendMode(texture, blending);
  SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
}

SDL_Texture* DrawContext::TextureOf(const Sprite& sprite) {
  if (auto it = textures_.find(&sprite); it != textures_.end()) return it->second;
  SDL_Texture* texture = MakeTexture(sprite.Width(), sprite.Height(), sprite.Pixels().data());
  // A texture that cannot be made is remembered as absent: the sprite draws in
  // plain colour rather than retrying every frame.
  textures_.emplace(&sprite, texture);
  return texture;
}

SDL_Texture* DrawContext::SilhouetteOf(const Sprite& sprite) {
  if (auto it = silhouettes_.find(&sprite); it != silhouettes_.end()) return it->second;
  // Works on a copy: the colours turn white while every fourth byte, the alpha, keeps the sprite's
  // shape.
  std::vector<std::uint8_t> white = sprite.Pixels();
  for (std::size_t i = 0; i + 3 < white.size(); i += 4)
    std::fill_n(white.begin() + static_cast<std::ptrdiff_t>(i), 3, 255);
  SDL_Texture* texture = MakeTexture(sprite.Width(), sprite.Height(), white.data());
  silhouettes_.emplace(&sprite, texture);
  return texture;
}

SDL_Texture* DrawContext::RowsOf(const Sprite& sprite, int firstRow, int endRow) {
  // The full height shares the sprite's ordinary texture instead of making a second one.
  if (firstRow == 0 && endRow == sprite.Height()) return TextureOf(sprite);
  const RowBand band{&sprite, firstRow, endRow};
  if (auto it = bands_.find(band); it != bands_.end()) return it->second;
  const auto rowBytes = static_cast<std::size_t>(sprite.Width()) * 4;
  // Rows count from the start of the pixel data at four bytes a pixel: row 10 of a sprite 64 wide
  // starts at byte 2560.
  SDL_Texture* texture = MakeTexture(sprite.Width(), endRow - firstRow,
                                     sprite.Pixels().data() + rowBytes * static_cast<std::size_t>(firstRow));
  bands_.emplace(band, texture);
  return texture;
}

SDL_Texture* DrawContext::MakeTexture(int width, int height, const std::uint8_t* pixels) {
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  // The last argument is the length of a row in bytes, so rows must be tightly packed.
  if (texture) SDL_UpdateTexture(texture, nullptr, pixels, width * 4);
  return texture;
}

}  // namespace engine
