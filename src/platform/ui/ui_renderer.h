#pragma once

#include <string>
#include <vector>

#include "platform/objects/object.h"
#include "platform/ui/font_cache.h"
#include "platform/ui/rect_transform.h"

struct SDL_Texture;

namespace engine {

class Canvas;
class DrawContext;
class GameObject;
class Image;
class Text;

// Draws the active canvases over the world, lowest sorting order first; inside a
// canvas parents before children and earlier siblings before later ones, the
// order in which the event system finds the topmost control.
class UiRenderer {
 public:
  UiRenderer() = default;
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  void Draw(DrawContext& context);

 private:
  // A text drawn once into a texture, redrawn only when what it shows changes.
  struct RenderedText {
    Ref<Text> owner;
    std::string text;
    std::string font;
    int pixelSize = 0;
    SDL_Texture* texture = nullptr;
    glm::vec2 size{0.0f};
  };

  // `within`: the rectangle the object's own lies in (its parent's, or the canvas's size).
  void DrawTree(DrawContext& context, GameObject& object, const UiRect& within, float scale);
  void DrawImage(DrawContext& context, const Image& image, const UiRect& screen, float scale);
  void DrawText(DrawContext& context, const Text& text, const UiRect& screen, float scale);
  RenderedText* Render(DrawContext& context, const Text& text, int pixelSize);
  void ForgetDeadTexts();

  FontCache fonts_;
  std::vector<Canvas*> canvases_;
  std::vector<RenderedText> texts_;
};

}  // namespace engine
