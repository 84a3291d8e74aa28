/*
 * Keeps a renderer signed in with the render system while it is enabled and passes on changes to
 * its bounds or drawing order. Reports go out only while registered_ is set, a flag these methods
 * read but do not write. A waiting component is held in wakeWhenSeen_ and released once, by
 * WakeSleeper().
 */
#include "platform/render/renderer.h"

#include <fmt/format.h>

#include "platform/log.h"
#include "platform/render/render_system.h"
#include "platform/resources/type_registry.h"
#include "platform/runtime.h"

namespace engine {

void Renderer::DescribeFields(Fields<Renderer>& f) {
  f.Add("sortingLayerName", &Renderer::sortingLayerName_).Add("sortingOrder", &Renderer::sortingOrder_);
}

void Renderer::SetSortingLayerName(const std::string& name) {
  sortingLayerName_ = name;
  // Resolved before the report, so that sortingLayerIndex_ is already the new one when the render
  // system is told.
  ResolveSortingLayer();
  OrderChanged();
}

void Renderer::SetSortingOrder(int order) {
  sortingOrder_ = order;
  OrderChanged();
}

void Renderer::OrderChanged() {
  if (registered_) Runtime::Current().GetRenderSystem().OrderChanged(*this);
}

void Renderer::ResolveSortingLayer() {
  const int index = Runtime::Current().GetProject().SortingLayerIndex(sortingLayerName_);
  if (index < 0) Log::Error(fmt::format("Unknown sorting layer \"{}\"", sortingLayerName_), &GetGameObject());
  sortingLayerIndex_ = index < 0 ? 0 : index;
  sortingLayerResolved_ = true;
}

void Renderer::OnEnable() {
  // Once per name, so that a pooled object with a bad name reports it once.
  if (!sortingLayerResolved_) ResolveSortingLayer();
  Runtime::Current().GetRenderSystem().Add(*this);
}

void Renderer::OnDisable() {
  Runtime::Current().GetRenderSystem().Remove(*this);
  // Cleared after signing out, so that IsVisible() does not keep the last decision of Cull().
  visible_ = false;
  WakeSleeper();
}

void Renderer::WakeWhenSeen(Component& sleeper) {
  // Stored before the test because WakeSleeper() reads this field and then empties it.
  wakeWhenSeen_ = &sleeper;
  if (visible_) WakeSleeper();
}

void Renderer::WakeSleeper() {
  if (Component* sleeper = wakeWhenSeen_.Get()) sleeper->SetHooksResting(false);
  wakeWhenSeen_.Reset();
}

void Renderer::BoundsChanged() {
  if (registered_) Runtime::Current().GetRenderSystem().BoundsChanged(*this);
}

namespace {
[[maybe_unused]] const bool registered = RegisterComponent<Renderer>("Renderer");
}  // namespace

}  // namespace engine
