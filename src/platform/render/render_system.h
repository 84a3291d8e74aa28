#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/cull_grid.h"
#include "platform/render/drawing_order.h"
#include "platform/ui/ui_renderer.h"

namespace engine {

class Camera;
class Canvas;
class CullVolume;
class GameObject;
class DrawContext;
class Renderer;

// Frame step 10. Renderers and cameras sign in while enabled. Each frame Cull()
// picks the main camera, decides every renderer's visibility and sorts the
// visible ones; a back end with a picture to make then calls Draw(). Culling
// runs whether or not anything is drawn, so game code sees the same visibility
// headless and in a window. It refreshes the filed bounds of the renderers
// that reported a change, then tests those filed under the view and those
// whose bounds move by themselves; everything else is not visible. Cull
// volumes decide the renderers below them together. The lists keep their
// capacity between frames.
class RenderSystem {
 public:
  void Add(Renderer& renderer);
  void Remove(Renderer& renderer);
  // The renderer's bounds are to be refreshed at the next Cull().
  void BoundsChanged(Renderer& renderer);
  // Its sorting layer or order changed.
  void OrderChanged(Renderer& renderer);
  // A cull volume decides the renderers below it that follow their placement.
  void Add(CullVolume& volume);
  void Remove(CullVolume& volume);
  void BoundsChanged(CullVolume& volume);
  // `root` moved to another parent and stayed active: the renderers below it
  // may be under another cull volume now.
  void ParentChanged(GameObject& root);
  void Add(Camera& camera);
  void Remove(Camera& camera);
  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);

  Camera* MainCamera() const { return main_; }
  void Cull();
  // The main camera's view of the world, then the UI canvases over it.
  void Draw(DrawContext& context);

  // The renderers the last Cull() found visible, in drawing order.
  const std::vector<Renderer*>& VisibleRenderers() const { return drawingOrder_.Renderers(); }
  // The enabled canvases, lowest sorting order first and in creation order
  // among equals: the order they draw in; `out` is cleared first.
  void CollectCanvases(std::vector<Canvas*>& out) const;

 private:
  CullGrid::Index AddRecord();
  static void TakeOrderOf(CullRecord& record);
  void MarkChanged(CullGrid::Index index);
  // The nearest signed-in cull volume at or above the renderer that can decide it.
  static CullVolume* VolumeOver(const Renderer& renderer);
  // Puts a renderer's record under the volume that now decides it, or files it
  // on its own.
  void Regroup(CullGrid::Index index);
  void Leave(CullGrid::Index index);
  // Every renderer the volume decided goes to the next volume up, or is filed
  // on its own; the volume itself can decide none now.
  void Release(CullVolume& volume);
  void RefreshChangedBounds();
  void TestVisibility(CullGrid::Index index, CullRecord& record, const Bounds2D& view);
  void TestVolume(CullRecord& record, const Bounds2D& view);
  void Seen(CullGrid::Index index, CullRecord& record);

  CullGrid grid_;
  std::vector<CullGrid::Index> changed_;  // filed records whose bounds are stale
  std::vector<CullGrid::Index> unfiled_;  // records whose bounds move by themselves
  std::size_t room_ = 0;                  // the grid's room for records the lists were last given
  std::uint32_t cullCount_ = 0;
  DrawingOrder drawingOrder_;
  std::vector<CullVolume*> overflowed_;  // found in this Cull() with a part outside
  std::vector<Camera*> cameras_;
  std::vector<Canvas*> canvases_;
  Camera* main_ = nullptr;
  UiRenderer ui_;
};

}  // namespace engine
