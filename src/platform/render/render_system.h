#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/cull_grid.h"
#include "platform/ui/ui_renderer.h"

namespace engine {

class Camera;
class Canvas;
class DrawContext;
class Renderer;

// Frame step 10. Renderers and cameras sign in while enabled. Each frame Cull()
// picks the main camera, decides every renderer's visibility and sorts the
// visible ones; a back end with a picture to make then calls Draw(). Culling
// runs whether or not anything is drawn, so game code sees the same visibility
// headless and in a window. It refreshes the filed bounds of the renderers
// that reported a change, then tests those filed under the view and those
// whose bounds move by themselves; everything else keeps its last answer,
// "not visible". The lists keep their capacity between frames.
class RenderSystem {
 public:
  void Add(Renderer& renderer);
  void Remove(Renderer& renderer);
  // The renderer's bounds are to be refreshed at the next Cull().
  void BoundsChanged(Renderer& renderer);
  void Add(Camera& camera);
  void Remove(Camera& camera);
  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);

  Camera* MainCamera() const { return main_; }
  void Cull();
  // The main camera's view of the world, then the UI canvases over it.
  void Draw(DrawContext& context);

  // The renderers the last Cull() found visible, in drawing order.
  const std::vector<Renderer*>& VisibleRenderers() const { return visible_; }
  // The enabled canvases, lowest sorting order first and in creation order
  // among equals: the order they draw in; `out` is cleared first.
  void CollectCanvases(std::vector<Canvas*>& out) const;

 private:
  void RefreshChangedBounds();
  void TestVisibility(Renderer& renderer, const Bounds2D& bounds, const Bounds2D& view);

  // A visible renderer's place in the drawing order: sorting layer, order in
  // layer, then creation.
  struct DrawOrder {
    std::uint64_t layerAndOrder = 0;
    std::uint64_t id = 0;
    Renderer* renderer = nullptr;
    static DrawOrder Of(Renderer& renderer);
    bool operator<(const DrawOrder& other) const {
      return layerAndOrder != other.layerAndOrder ? layerAndOrder < other.layerAndOrder : id < other.id;
    }
  };

  CullGrid grid_;
  std::vector<Renderer*> changed_;   // filed renderers whose bounds are stale
  std::vector<Renderer*> unfiled_;   // renderers whose bounds move by themselves
  std::vector<Camera*> cameras_;
  std::vector<Canvas*> canvases_;
  std::vector<DrawOrder> found_;  // visible this frame, before sorting
  std::vector<Renderer*> visible_;
  Camera* main_ = nullptr;
  UiRenderer ui_;
};

}  // namespace engine
