#pragma once

#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include <SDL.h>
#include <glm/glm.hpp>

#include "platform/color.h"

namespace engine {

class Camera;
class Sprite;

// What renderers draw with: the view of the camera being drawn, the textures of
// the SDL renderer (made on first use of each sprite), and vertex and index
// buffers kept between frames so that drawing allocates nothing once warm.
// Platform-internal: renderers' public headers only name it.
class DrawContext {
 public:
  explicit DrawContext(SDL_Renderer* renderer);
  ~DrawContext();
  DrawContext(const DrawContext&) = delete;
  DrawContext& operator=(const DrawContext&) = delete;

  SDL_Renderer* Renderer() const { return renderer_; }
  // Looks through `camera` and clears the screen with its background, the
  // bars around a letterboxed screen with black.
  void BeginCamera(const Camera& camera);
  // From here on vertices are logical screen pixels, origin bottom left (the UI).
  void BeginScreen();

  // A vertex in world units; `uv` counts from the bottom left of the picture.
  // Returns its index among the vertices added since the last Flush.
  int AddVertex(glm::vec2 world, const Color& color, glm::vec2 uv = {});
  void AddTriangle(int a, int b, int c);
  // Corners counter-clockwise from the bottom left; uv spans the same corners.
  // A quad wholly off the screen is left out.
  void AddQuad(const glm::vec2 (&corners)[4], const Color& color, glm::vec2 uvMin = {0, 0}, glm::vec2 uvMax = {1, 1});
  // A band along `points` (world units), its width and colour going from the
  // start values at the first point to the end values at the last, by length.
  void AddStrip(const std::vector<glm::vec2>& points, float startWidth, float endWidth, const Color& startColor,
                const Color& endColor);
  // A buffer for a renderer to gather points in before AddStrip.
  std::vector<glm::vec2>& ScratchPoints() { return scratchPoints_; }
  // Draws what was added, with `sprite`'s picture or in plain colours; then,
  // for a `flash` above 0, the picture's white silhouette over it at that
  // share of opacity (a hit).
  void Flush(const Sprite* sprite, float flash = 0.0f);
  // The same without blending, for parts of `sprite` that are wholly opaque
  // and drawn at full opacity: SDL's software renderer copies those several
  // times faster than it blends them.
  void FlushOpaque(const Sprite& sprite);
  // The same with a picture of the rows [firstRow, endRow) of `sprite` (top
  // first), which the uvs then span; blended unless `opaque`. The band is made
  // into a texture of its own once: SDL's software renderer draws sub-rectangles
  // of a scaled texture wrongly.
  void FlushRows(const Sprite& sprite, int firstRow, int endRow, bool opaque);
  // The same with a texture of this renderer's own (text).
  void FlushTexture(SDL_Texture* texture);

 private:
  glm::vec2 ToScreen(glm::vec2 world) const;
  int AddScreenVertex(glm::vec2 screen, const Color& color, glm::vec2 uv);
  // Draws what was gathered and empties the buffers.
  void Submit(SDL_Texture* texture, SDL_BlendMode blending);
  void DrawGathered(SDL_Texture* texture, SDL_BlendMode blending);
  SDL_Texture* TextureOf(const Sprite& sprite);
  SDL_Texture* SilhouetteOf(const Sprite& sprite);
  SDL_Texture* RowsOf(const Sprite& sprite, int firstRow, int endRow);
  SDL_Texture* MakeTexture(int width, int height, const std::uint8_t* pixels);

  SDL_Renderer* renderer_;
  glm::vec2 viewCentre_{0.0f};
  float pixelsPerUnit_ = 1.0f;
  std::unordered_map<const Sprite*, SDL_Texture*> textures_;
  std::unordered_map<const Sprite*, SDL_Texture*> silhouettes_;
  struct RowBand {
    const Sprite* sprite;
    int firstRow;
    int endRow;
    auto operator<=>(const RowBand&) const = default;
  };
  std::map<RowBand, SDL_Texture*> bands_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<glm::vec2> scratchPoints_;
};

// The nine parts of a sliced sprite over a rectangle: column edges xs, row edges
// ys, and the picture's matching uvs. Borders are sprite pixels, each worth
// `unitsPerPixel` of the rectangle's units; corners shrink evenly rather than
// overlap on a rectangle narrower than them.
struct SliceGrid {
  float xs[4];
  float ys[4];
  float us[4];
  float vs[4];
};
SliceGrid MakeSliceGrid(const Sprite& sprite, glm::vec2 min, glm::vec2 max, float unitsPerPixel);

inline Color Lerp(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace engine
