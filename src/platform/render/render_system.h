#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/cull_grid.h"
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
// whose bounds move by themselves; everything else is not visible. The
// drawing order is kept from frame to frame: renderers that came into view
// are sorted among themselves and merged in, those that left drop out, so a
// frame costs what changed rather than a sort of everything in view. The
// lists keep their capacity between frames.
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
  const std::vector<Renderer*>& VisibleRenderers() const { return visible_; }
  // The enabled canvases, lowest sorting order first and in creation order
  // among equals: the order they draw in; `out` is cleared first.
  void CollectCanvases(std::vector<Canvas*>& out) const;

 private:
  // A visible renderer's place in the drawing order: sorting layer, order in
  // layer, then creation; `listing` tells a stale entry from a current one.
  struct DrawOrder {
    std::uint64_t layerAndOrder = 0;
    std::uint64_t id = 0;
    Renderer* renderer = nullptr;
    CullGrid::Index record = 0;
    std::uint32_t listing = 0;
    bool operator<(const DrawOrder& other) const {
      return layerAndOrder != other.layerAndOrder ? layerAndOrder < other.layerAndOrder : id < other.id;
    }
  };

  static void TakeOrderOf(CullRecord& record);
  void MarkChanged(CullGrid::Index index);
  // The nearest signed-in cull volume at or above the renderer that can decide it.
  static CullVolume* VolumeOver(const Renderer& renderer);
  // Puts a renderer's record under the volume that now decides it, or files it
  // on its own.
  void Regroup(CullGrid::Index index);
  void Leave(CullGrid::Index index);
  // Every renderer the volume decided goes to the next volume up or its own filing.
  void Release(CullVolume& volume);
  void RefreshChangedBounds();
  void TestVisibility(CullGrid::Index index, CullRecord& record, const Bounds2D& view);
  void TestVolume(CullRecord& record, const Bounds2D& view);
  void Seen(CullGrid::Index index, CullRecord& record);
  // Drops from the drawing order what was not found visible in this Cull(),
  // merges in what came into view and lists the renderers in that order.
  void UpdateDrawingOrder();

  CullGrid grid_;
  std::vector<CullGrid::Index> changed_;  // filed records whose bounds are stale
  std::vector<CullGrid::Index> unfiled_;  // records whose bounds move by themselves
  std::uint32_t cullCount_ = 0;
  std::vector<DrawOrder> drawOrder_;  // the visible, in drawing order
  std::vector<DrawOrder> entering_;   // came into view in this Cull()
  std::vector<DrawOrder> merged_;     // room for the merge of the two
  std::vector<CullVolume*> overflowed_;  // found in this Cull() with a part outside
  std::vector<Camera*> cameras_;
  std::vector<Canvas*> canvases_;
  std::vector<Renderer*> visible_;
  Camera* main_ = nullptr;
  UiRenderer ui_;
};

}  // namespace engine
