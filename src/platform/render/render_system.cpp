/*
 * Keeps plain pointers to the enabled renderers, cameras and canvases, which it does not own, and
 * turns them into one sorted draw list a frame. Renderers go either into the grid, by way of the
 * list of changes, or into the list tested every frame. Cull() drains the changes, gathers what
 * overlaps the view in found_ and copies it sorted into visible_, which Draw() walks, so Cull()
 * has to run first.
 */
#include "platform/render/render_system.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/draw_context.h"
#include "platform/render/renderer.h"
#include "platform/ui/canvas.h"

namespace engine {

void RenderSystem::Add(Renderer& renderer) {
  if (renderer.registered_) return;
  renderer.registered_ = true;
  if (renderer.BoundsFollowPlacement()) BoundsChanged(renderer);
  else unfiled_.push_back(&renderer);
}

void RenderSystem::Remove(Renderer& renderer) {
  if (!renderer.registered_) return;
  renderer.registered_ = false;
  grid_.Remove(renderer);
  // The flag says whether changed_ holds the renderer, sparing the search when it does not.
  if (renderer.cull_.changed) std::erase(changed_, &renderer);
  renderer.cull_.changed = false;
  std::erase(unfiled_, &renderer);
  // A renderer disabled after Cull() must not be drawn from a stale list.
  std::erase(visible_, &renderer);
}

void RenderSystem::BoundsChanged(Renderer& renderer) {
  // The flag keeps a renderer in changed_ once, however often it moves between two culls.
  if (!renderer.registered_ || renderer.cull_.changed || !renderer.BoundsFollowPlacement()) return;
  renderer.cull_.changed = true;
  changed_.push_back(&renderer);
}

void RenderSystem::Add(Camera& camera) { cameras_.push_back(&camera); }

void RenderSystem::Remove(Camera& camera) {
  std::erase(cameras_, &camera);
  if (main_ == &camera) main_ = nullptr;
}

void RenderSystem::Add(Canvas& canvas) { canvases_.push_back(&canvas); }

void RenderSystem::Remove(Canvas& canvas) { std::erase(canvases_, &canvas); }

void RenderSystem::CollectCanvases(std::vector<Canvas*>& out) const {
  out.clear();
  for (Canvas* canvas : canvases_)
    if (!canvas->IsBeingDestroyed()) out.push_back(canvas);
  std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return a->CreationOrder() < b->CreationOrder();
  });
}

void RenderSystem::Cull() {
  // The earliest enabled camera wins ties, which is the order of cameras_.
  main_ = nullptr;
  // The lowest depth wins: of depths 1, 0 and 0 the second camera is chosen.
  for (Camera* camera : cameras_)
    if (!main_ || camera->depth < main_->depth) main_ = camera;

  // Last frame's flags are reset and the changes drained before the camera check, so without a
  // camera nothing stays marked visible and changed_ does not pile up.
  for (Renderer* renderer : visible_) renderer->visible_ = false;
  visible_.clear();
  RefreshChangedBounds();
  if (!main_) return;
  const Bounds2D view = main_->ViewBounds();
  grid_.Visit(view, [&](Renderer& renderer) { TestVisibility(renderer, renderer.cull_.bounds, view); });
  for (Renderer* renderer : unfiled_) TestVisibility(*renderer, renderer->WorldBounds(), view);
  // Sorted by keys copied side by side: thousands of visible parts sort
  // without reaching into each renderer at every comparison.
  std::sort(found_.begin(), found_.end());
  for (const DrawOrder& entry : found_) visible_.push_back(entry.renderer);
  found_.clear();
}

RenderSystem::DrawOrder RenderSystem::DrawOrder::Of(Renderer& renderer) {
  // The layer in the high half, the signed order shifted to unsigned in the low.
  const auto layer = static_cast<std::uint64_t>(static_cast<std::uint32_t>(renderer.SortingLayerIndex()));
  // Flipping the sign bit makes unsigned comparison follow the signed order: -1 becomes 0x7FFFFFFF
  // and 0 becomes 0x80000000, so -1 sorts first.
  const auto order = static_cast<std::uint32_t>(renderer.SortingOrder()) ^ 0x80000000u;
  return {(layer << 32) | order, renderer.Id(), &renderer};
}

void RenderSystem::RefreshChangedBounds() {
  for (Renderer* renderer : changed_) {
    renderer->cull_.changed = false;
    grid_.Place(*renderer, renderer->WorldBounds());
  }
  changed_.clear();
}

void RenderSystem::TestVisibility(Renderer& renderer, const Bounds2D& bounds, const Bounds2D& view) {
  if (!bounds.Overlaps(view)) return;
  renderer.visible_ = true;
  found_.push_back(DrawOrder::Of(renderer));
}

void RenderSystem::Draw(DrawContext& context) {
  if (main_) {
    context.BeginCamera(*main_);
    for (const Renderer* renderer : visible_) renderer->Draw(context);
  } else {
    SDL_SetRenderDrawColor(context.Renderer(), 0, 0, 0, 255);
    SDL_RenderClear(context.Renderer());
  }
  // The UI is drawn with or without a camera.
  ui_.Draw(context);
}

}  // namespace engine

