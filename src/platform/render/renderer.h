#pragma once

#include <cstddef>
#include <string>

#include "platform/component.h"
#include "platform/fields.h"
#include "platform/render/bounds2d.h"

namespace engine {

class DrawContext;

// The base of everything drawn. Renderers are sorted by sorting layer (the order
// of "sorting_layers" in project.json), then order in layer, then creation. A
// renderer is visible when it is enabled, its object is active and its world
// bounds overlap the main camera's view; the render step decides that every
// frame, with or without a window, and IsVisible() reports the last decision.
class Renderer : public Behaviour {
 public:
  bool IsVisible() const { return visible_; }

  const std::string& SortingLayerName() const { return sortingLayerName_; }
  // An unknown name is reported and draws in the first sorting layer.
  void SetSortingLayerName(const std::string& name);
  int SortingLayerIndex() const { return sortingLayerIndex_; }
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  virtual Bounds2D WorldBounds() const = 0;
  // Called only for visible renderers, in sorted order.
  virtual void Draw(DrawContext& context) const = 0;

  static void DescribeFields(Fields<Renderer>& f);

 protected:
  // Derived classes that override these call them first.
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderSystem;

  void ResolveSortingLayer();

  std::string sortingLayerName_ = "Default";
  int sortingOrder_ = 0;
  int sortingLayerIndex_ = 0;
  bool sortingLayerResolved_ = false;
  bool visible_ = false;
  std::size_t registryIndex_ = 0;  // place in RenderSystem's list while enabled
};

}  // namespace engine
