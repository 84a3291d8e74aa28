#include "platform/render/render_system.h"

#include <algorithm>
#include <iterator>

#include "platform/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/draw_context.h"
#include "platform/render/renderer.h"
#include "platform/ui/canvas.h"

namespace engine {

void RenderSystem::Add(Renderer& renderer) {
  if (renderer.registered_) return;
  renderer.registered_ = true;
  renderer.cullIndex_ = grid_.Add(renderer);
  CullRecord& record = grid_[renderer.cullIndex_];
  TakeOrderOf(record);
  record.followsPlacement = renderer.BoundsFollowPlacement();
  if (record.followsPlacement) BoundsChanged(renderer);
  else unfiled_.push_back(renderer.cullIndex_);
}

void RenderSystem::Remove(Renderer& renderer) {
  if (!renderer.registered_) return;
  renderer.registered_ = false;
  const CullGrid::Index index = renderer.cullIndex_;
  const CullRecord& record = grid_[index];
  if (record.changed) std::erase(changed_, index);
  if (!record.followsPlacement) std::erase(unfiled_, index);
  // Visible in the last Cull(): it has an entry, under this listing or an older one.
  if (renderer.visible_) std::erase_if(drawOrder_, [index](const DrawOrder& entry) { return entry.record == index; });
  grid_.Remove(index);
  // A renderer disabled after Cull() must not be drawn from a stale list.
  std::erase(visible_, &renderer);
}

void RenderSystem::BoundsChanged(Renderer& renderer) {
  if (!renderer.registered_) return;
  CullRecord& record = grid_[renderer.cullIndex_];
  if (record.changed || !record.followsPlacement) return;
  record.changed = true;
  changed_.push_back(renderer.cullIndex_);
}

void RenderSystem::OrderChanged(Renderer& renderer) {
  if (!renderer.registered_) return;
  CullRecord& record = grid_[renderer.cullIndex_];
  TakeOrderOf(record);
  // Its entry is stale now; the next Cull() lists it again where it belongs.
  ++record.listing;
  record.listed = false;
}

void RenderSystem::TakeOrderOf(CullRecord& record) {
  const Renderer& renderer = *record.renderer;
  // The layer in the high half, the signed order shifted to unsigned in the low.
  const auto layer = static_cast<std::uint64_t>(static_cast<std::uint32_t>(renderer.SortingLayerIndex()));
  const auto order = static_cast<std::uint32_t>(renderer.SortingOrder()) ^ 0x80000000u;
  record.layerAndOrder = (layer << 32) | order;
  record.id = renderer.Id();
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
  for (Camera* camera : cameras_)
    if (!main_ || camera->depth < main_->depth) main_ = camera;

  RefreshChangedBounds();
  ++cullCount_;
  if (main_) {
    const Bounds2D view = main_->ViewBounds();
    grid_.Visit(view, [&](CullGrid::Index index, CullRecord& record) { TestVisibility(index, record, view); });
    for (const CullGrid::Index index : unfiled_) {
      CullRecord& record = grid_[index];
      record.bounds = record.renderer->WorldBounds();
      TestVisibility(index, record, view);
    }
  }
  UpdateDrawingOrder();
}

void RenderSystem::RefreshChangedBounds() {
  for (const CullGrid::Index index : changed_) {
    CullRecord& record = grid_[index];
    record.changed = false;
    grid_.Place(index, record.renderer->WorldBounds());
  }
  changed_.clear();
}

void RenderSystem::TestVisibility(CullGrid::Index index, CullRecord& record, const Bounds2D& view) {
  if (!record.bounds.Overlaps(view)) return;
  record.seenInCull = cullCount_;
  if (record.listed) return;
  record.listed = true;
  record.renderer->visible_ = true;
  entering_.push_back({record.layerAndOrder, record.id, record.renderer, index, record.listing});
}

void RenderSystem::UpdateDrawingOrder() {
  bool changed = !entering_.empty();
  std::erase_if(drawOrder_, [&](const DrawOrder& entry) {
    CullRecord& record = grid_[entry.record];
    const bool seen = record.seenInCull == cullCount_;
    if (seen && entry.listing == record.listing) return false;
    // Out of view, or listed again under a new order.
    if (!seen) {
      record.listed = false;
      record.renderer->visible_ = false;
    }
    changed = true;
    return true;
  });
  if (!changed) return;
  if (!entering_.empty()) {
    std::sort(entering_.begin(), entering_.end());
    merged_.clear();
    std::merge(drawOrder_.begin(), drawOrder_.end(), entering_.begin(), entering_.end(), std::back_inserter(merged_));
    std::swap(drawOrder_, merged_);
    entering_.clear();
  }
  visible_.clear();
  for (const DrawOrder& entry : drawOrder_) visible_.push_back(entry.renderer);
}

void RenderSystem::Draw(DrawContext& context) {
  if (main_) {
    context.BeginCamera(*main_);
    for (const Renderer* renderer : visible_) renderer->Draw(context);
  } else {
    SDL_SetRenderDrawColor(context.Renderer(), 0, 0, 0, 255);
    SDL_RenderClear(context.Renderer());
  }
  ui_.Draw(context);
}

}  // namespace engine
