#pragma once

#include <cstdint>
#include <string>

#include "platform/objects/component.h"
#include "platform/render/bounds2d.h"
#include "platform/resources/fields_fwd.h"

namespace engine {

class DrawContext;

// The base of everything drawn. Renderers are sorted by sorting layer (the order
// of "sorting_layers" in project.json), then order in layer, then creation. A
// renderer is visible when it is enabled, its object is active and its world
// bounds overlap the main camera's view; the render step decides that every
// frame, with or without a window, and IsVisible() reports the last decision.
// A renderer whose bounds follow only its placement and its own settings keeps
// them filed by place, refreshed when one of those changed, so that a frame
// looks only at what changed and at what lies under the camera.
class Renderer : public Behaviour {
 public:
  bool IsVisible() const { return visible_; }
  // Wakes `sleeper`'s hooks (Component::SetHooksResting) when this renderer
  // comes into view, at once if it is in view, or when it stops being drawn at
  // all (disabled, destroyed): code with nothing to do until its renderer is
  // seen rests until then. Once, and for one sleeper at a time: a second
  // replaces the first.
  void WakeWhenSeen(Component& sleeper);

  const std::string& SortingLayerName() const { return sortingLayerName_; }
  // An unknown name is reported and draws in the first sorting layer.
  void SetSortingLayerName(const std::string& name);
  int SortingLayerIndex() const { return sortingLayerIndex_; }
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order);

  virtual Bounds2D WorldBounds() const = 0;
  // True when WorldBounds() changes only with the world placement and with
  // what the renderer reports through BoundsChanged(); the others (lines,
  // trails, particles) are tested every frame.
  virtual bool BoundsFollowPlacement() const { return false; }
  // Called only for visible renderers, in sorted order.
  virtual void Draw(DrawContext& context) const = 0;

  static void DescribeFields(Fields<Renderer>& f);

 protected:
  // Derived classes that override these call them first.
  void OnEnable() override;
  void OnDisable() override;
  // For a renderer whose bounds follow its placement: something of its own
  // that the bounds depend on changed.
  void BoundsChanged();

 private:
  friend class RenderSystem;

  void PlacementChanged() override { BoundsChanged(); }

  void ResolveSortingLayer();
  // The drawing order changed: a visible renderer takes its new place.
  void OrderChanged();
  void WakeSleeper();

  std::string sortingLayerName_ = "Default";
  int sortingOrder_ = 0;
  int sortingLayerIndex_ = 0;
  bool sortingLayerResolved_ = false;
  Ref<Component> wakeWhenSeen_;
  bool visible_ = false;
  bool registered_ = false;      // signed in with the render system
  std::uint32_t cullIndex_ = 0;  // its record in the render system, while signed in
};

}  // namespace engine
