/*
 * Draws the canvases in the order the render system lists them, walking each object tree from
 * parent to child, so whatever is drawn later covers what came before. The walk computes
 * rectangles in canvas units and scales them to screen pixels just before drawing. Images go out
 * as one or nine quads; text goes out as one quad with a texture that is kept between frames per
 * Text component. The renderer owns those textures and must destroy each one itself.
 */
#include "platform/ui/ui_renderer.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/objects/game_object.h"
#include "platform/render/draw_context.h"
#include "platform/render/render_system.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/resources/resources.h"
#include "platform/runtime.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"

namespace engine {

UiRenderer::~UiRenderer() {
  for (RenderedText& text : texts_)
    if (text.texture) SDL_DestroyTexture(text.texture);
}

void UiRenderer::Draw(DrawContext& context) {
  // Done before the early return, so textures of destroyed texts are freed even when no canvas is
  // left to draw.
  ForgetDeadTexts();
  Runtime::Current().GetRenderSystem().CollectCanvases(canvases_);
  if (canvases_.empty()) return;
  context.BeginScreen();
  const glm::vec2 screen(kLogicalScreenSize);
  for (Canvas* canvas : canvases_) {
    canvas->SetScreenSize(screen);
    GameObject& root = canvas->GetGameObject();
    const auto* rootRect = root.GetComponent<RectTransform>();
    DrawTree(context, root, rootRect ? rootRect->ParentRect() : UiRect{}, canvas->ScaleFactor(screen));
  }
}

void UiRenderer::DrawTree(DrawContext& context, GameObject& object, const UiRect& within, float scale) {
  if (!object.ActiveInHierarchy()) return;
  if (const auto* rect = object.GetComponent<RectTransform>()) {
    const UiRect canvasRect = rect->RectIn(within);
    // Only the drawn copy is scaled; the children are laid out from the unscaled rectangles. At
    // scale 0.5 an element from 910 to 1010 covers pixels 455 to 505.
    const UiRect screen{canvasRect.min * scale, canvasRect.max * scale};
    // The image goes before the text and both before the children, so a label on the same object
    // or below it stays readable. Pointer hits rely on the same order.
    if (const auto* image = object.GetComponent<Image>(); image && image->IsEnabled())
      DrawImage(context, *image, screen, scale);
    if (const auto* text = object.GetComponent<Text>(); text && text->IsEnabled())
      DrawText(context, *text, screen, scale);
  }
  if (object.ChildCount() == 0) return;
  // Worked out once on the way down, not once per ancestor for each element.
  const UiRect childrenWithin = RectTransform::ChildrenRect(object, within);
  for (std::size_t i = 0; i < object.ChildCount(); ++i) DrawTree(context, object.Child(i), childrenWithin, scale);
}

void UiRenderer::DrawImage(DrawContext& context, const Image& image, const UiRect& screen, float scale) {
  if (image.color.a <= 0.0f) return;
  const Sprite* sprite = image.sprite;
  if (sprite && image.sliced) {
    // Borders are reference pixels of the canvas, scaled with it.
    const SliceGrid grid = MakeSliceGrid(*sprite, screen.min, screen.max, scale);
    for (int row = 0; row < 3; ++row)
      for (int column = 0; column < 3; ++column) {
        // Four edges per axis bound three columns and three rows. Neighbouring quads share their
        // edge values, so no gap opens between them, and all nine go out in the single flush
        // below.
        const glm::vec2 corners[4] = {{grid.xs[column], grid.ys[row]},
                                      {grid.xs[column + 1], grid.ys[row]},
                                      {grid.xs[column + 1], grid.ys[row + 1]},
                                      {grid.xs[column], grid.ys[row + 1]}};
        context.AddQuad(corners, image.color, {grid.us[column], grid.vs[row]}, {grid.us[column + 1], grid.vs[row + 1]});
      }
  } else {
    const glm::vec2 corners[4] = {screen.min, {screen.max.x, screen.min.y}, screen.max, {screen.min.x, screen.max.y}};
    context.AddQuad(corners, image.color);
  }
  context.Flush(sprite);
}

void UiRenderer::DrawText(DrawContext& context, const Text& text, const UiRect& screen, float scale) {
  if (text.text.empty() || text.color.a <= 0.0f) return;
  // The font is opened at the final pixel size rather than stretched: size 36 at scale 1.5 renders
  // at 54 pixels. Very small scales stop at one pixel.
  const int pixelSize = std::max(1, static_cast<int>(std::lround(text.fontSize * scale)));
  RenderedText* rendered = Render(context, text, pixelSize);
  if (!rendered || !rendered->texture) return;
  const auto column = static_cast<int>(text.alignment) % 3;  // left, centre, right
  const auto row = static_cast<int>(text.alignment) / 3;     // upper, middle, lower
  // Free space is what the text leaves over, split in halves by column and row. The y axis points
  // up, hence 2 - row: with 200x60 free, UpperRight (column 2, row 0) moves the text by (200, 60)
  // and MiddleLeft by (0, 30). Text larger than its rectangle gives negative space and, when
  // centred, sticks out equally on both sides.
  const glm::vec2 free = screen.Size() - rendered->size;
  const glm::vec2 min{screen.min.x + free.x * 0.5f * static_cast<float>(column),
                      screen.min.y + free.y * 0.5f * static_cast<float>(2 - row)};
  const glm::vec2 max = min + rendered->size;
  const glm::vec2 corners[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
  context.AddQuad(corners, text.color);
  context.FlushTexture(rendered->texture);
}

// Finds or adds the entry of this Text and renders again only if the string, font or pixel size
// changed. Colour and alignment are not compared, because they are applied when the quad is built.
// The result points into texts_, so use it before another call can add an entry.
UiRenderer::RenderedText* UiRenderer::Render(DrawContext& context, const Text& text, int pixelSize) {
  auto it = std::find_if(texts_.begin(), texts_.end(), [&](const RenderedText& r) { return r.owner.Get() == &text; });
  if (it == texts_.end()) {
    RenderedText entry;
    entry.owner = Ref<Text>(const_cast<Text*>(&text));
    texts_.push_back(std::move(entry));
    it = texts_.end() - 1;
  }
  RenderedText& rendered = *it;
  if (rendered.texture && rendered.text == text.text && rendered.pixelSize == pixelSize && rendered.font == text.font)
    return &rendered;
  if (rendered.texture) SDL_DestroyTexture(rendered.texture);
  // Cleared at once, because the returns below would otherwise leave a destroyed texture in the
  // entry. A null texture makes DrawText skip the text and the next frame try again.
  rendered.texture = nullptr;
  rendered.text = text.text;
  rendered.font = text.font;
  rendered.pixelSize = pixelSize;
  const std::string file =
      text.font.empty() ? FontCache::kDefaultFont : Runtime::Current().GetResources().Locate(text.font).string();
  TTF_Font* font = fonts_.Get(file, pixelSize);
  if (!font) return &rendered;
  // White, so the vertex colour tints it.
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!surface) return &rendered;
  rendered.texture = SDL_CreateTextureFromSurface(context.Renderer(), surface);
  rendered.size = glm::vec2(surface->w, surface->h);
  // The texture holds its own copy of the pixels, so the surface can go once its size has been
  // read.
  SDL_FreeSurface(surface);
  if (rendered.texture) SDL_SetTextureBlendMode(rendered.texture, SDL_BLENDMODE_BLEND);
  return &rendered;
}

void UiRenderer::ForgetDeadTexts() {
  std::erase_if(texts_, [](RenderedText& r) {
    if (r.owner) return false;
    // The entry holds a plain pointer, so erasing it alone would leak the texture.
    if (r.texture) SDL_DestroyTexture(r.texture);
    return true;
  });
}

}  // namespace engine
