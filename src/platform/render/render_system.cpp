#include "platform/render/render_system.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/objects/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/cull_volume.h"
#include "platform/render/draw_context.h"
#include "platform/render/renderer.h"
#include "platform/ui/canvas.h"

namespace engine {

void RenderSystem::Add(Renderer& renderer) {
  if (renderer.registered_) return;
  renderer.registered_ = true;
  const CullGrid::Index index = AddRecord();
  renderer.cullIndex_ = index;
  CullRecord& record = grid_[index];
  record.renderer = &renderer;
  TakeOrderOf(record);
  record.followsPlacement = renderer.BoundsFollowPlacement();
  if (record.followsPlacement)
    Regroup(index);
  else
    unfiled_.push_back(index);
}

void RenderSystem::Remove(Renderer& renderer) {
  if (!renderer.registered_) return;
  renderer.registered_ = false;
  renderer.WatchPlacement(false);
  const CullGrid::Index index = renderer.cullIndex_;
  const CullRecord& record = grid_[index];
  if (record.changed) std::erase(changed_, index);
  if (!record.followsPlacement) std::erase(unfiled_, index);
  Leave(index);
  // Visible in the last Cull(): it has an entry, under this listing or an older one.
  if (renderer.visible_) drawingOrder_.Remove(index, renderer);
  grid_.Remove(index);
}

void RenderSystem::BoundsChanged(Renderer& renderer) {
  if (!renderer.registered_) return;
  const CullRecord& record = grid_[renderer.cullIndex_];
  // Under a volume it is worked out only when the volume crosses the view's edge.
  if (record.followsPlacement && record.decidedBy == CullRecord::kNoVolume) MarkChanged(renderer.cullIndex_);
}

CullGrid::Index RenderSystem::AddRecord() {
  const CullGrid::Index index = grid_.Add();
  // Every list of records has room for all of them, so that none allocates in
  // play once the grid has room.
  if (grid_.Room() != room_) {
    room_ = grid_.Room();
    changed_.reserve(room_);
    unfiled_.reserve(room_);
    drawingOrder_.Reserve(room_);
  }
  return index;
}

void RenderSystem::MarkChanged(CullGrid::Index index) {
  CullRecord& record = grid_[index];
  if (record.changed) return;
  record.changed = true;
  changed_.push_back(index);
}

void RenderSystem::Add(CullVolume& volume) {
  if (volume.registered_) return;
  volume.registered_ = true;
  const CullGrid::Index index = AddRecord();
  volume.cullIndex_ = index;
  grid_[index].volume = &volume;
  MarkChanged(index);
  // Renderers below it that signed in first come under it now, as when their parents change.
  ParentChanged(volume.GetGameObject());
}

void RenderSystem::Remove(CullVolume& volume) {
  if (!volume.registered_) return;
  volume.registered_ = false;
  Release(volume);
  if (grid_[volume.cullIndex_].changed) std::erase(changed_, volume.cullIndex_);
  grid_.Remove(volume.cullIndex_);
}

void RenderSystem::BoundsChanged(CullVolume& volume) {
  if (volume.registered_) MarkChanged(volume.cullIndex_);
}

void RenderSystem::ParentChanged(GameObject& root) {
  root.VisitComponentsInTree<Renderer>([this](Renderer& renderer) {
    if (renderer.registered_) Regroup(renderer.cullIndex_);
  });
}

CullVolume* RenderSystem::VolumeOver(const Renderer& renderer) {
  for (const GameObject* object = &renderer.GetGameObject(); object; object = object->Parent())
    if (CullVolume* volume = object->GetComponent<CullVolume>(); volume && volume->registered_ && !volume->overflowed_)
      return volume;
  return nullptr;
}

void RenderSystem::Regroup(CullGrid::Index index) {
  CullRecord& record = grid_[index];
  if (!record.followsPlacement) return;
  CullVolume* volume = VolumeOver(*record.renderer);
  const std::uint32_t decider = volume ? volume->cullIndex_ : CullRecord::kNoVolume;
  // Already where it belongs: under that volume, or filed (or about to be) on its own.
  if (decider == record.decidedBy && (volume || record.filed || record.changed)) return;
  Leave(index);
  // One decided by a volume is not told of its moves: a character's parts
  // move on every step, and nothing of theirs is kept while the volume decides.
  record.renderer->WatchPlacement(!volume);
  if (!volume) {
    MarkChanged(index);
    return;
  }
  grid_.Withdraw(index);
  record.decidedBy = decider;
  volume->members_.push_back(index);
  volume->settled_ = false;
}

void RenderSystem::Leave(CullGrid::Index index) {
  CullRecord& record = grid_[index];
  if (record.decidedBy == CullRecord::kNoVolume) return;
  std::erase(grid_[record.decidedBy].volume->members_, index);
  record.decidedBy = CullRecord::kNoVolume;
}

void RenderSystem::Release(CullVolume& volume) {
  // Let go of all first: regrouping a member must not change the list walked.
  for (const CullGrid::Index index : volume.members_) grid_[index].decidedBy = CullRecord::kNoVolume;
  // Parts dying with the volume (a whole character destroyed) are signed out
  // next; filing them on their own first would only make them watch again.
  for (const CullGrid::Index index : volume.members_)
    if (!grid_[index].renderer->GetGameObject().IsBeingDestroyed()) Regroup(index);
  volume.members_.clear();
}

void RenderSystem::OrderChanged(Renderer& renderer) {
  if (!renderer.registered_) return;
  CullRecord& record = grid_[renderer.cullIndex_];
  TakeOrderOf(record);
  // Its entry is stale now; the next Cull() lists it again where it belongs.
  ++record.listing;
  record.listed = false;
  if (record.decidedBy != CullRecord::kNoVolume) grid_[record.decidedBy].volume->settled_ = false;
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
    grid_.Visit(view, [&](CullGrid::Index index, CullRecord& record) {
      if (record.volume)
        TestVolume(record, view);
      else
        TestVisibility(index, record, view);
    });
    for (const CullGrid::Index index : unfiled_) {
      CullRecord& record = grid_[index];
      record.bounds = record.renderer->WorldBounds();
      TestVisibility(index, record, view);
    }
  }
  drawingOrder_.Update(grid_, cullCount_, [](Renderer& renderer) { renderer.visible_ = false; });
  for (CullVolume* volume : overflowed_) Release(*volume);
  overflowed_.clear();
}

void RenderSystem::RefreshChangedBounds() {
  for (const CullGrid::Index index : changed_) {
    CullRecord& record = grid_[index];
    record.changed = false;
    if (record.volume)
      grid_.Place(index, record.volume->WorldBounds());
    else if (record.decidedBy == CullRecord::kNoVolume)
      grid_.Place(index, record.renderer->WorldBounds());
  }
  changed_.clear();
}

void RenderSystem::TestVisibility(CullGrid::Index index, CullRecord& record, const Bounds2D& view) {
  if (record.bounds.Overlaps(view)) Seen(index, record);
}

void RenderSystem::TestVolume(CullRecord& record, const Bounds2D& view) {
  if (!record.bounds.Overlaps(view)) return;
  CullVolume& volume = *record.volume;
  if (view.Contains(record.bounds)) {
    // Wholly in view in the last Cull() too, with every member listed then:
    // the volume's own mark tells the drawing order they are all still seen.
    const bool wholeBefore = record.seenInCull + 1 == cullCount_;
    record.seenInCull = cullCount_;
    if (wholeBefore && volume.settled_) return;
    for (const CullGrid::Index index : volume.members_) Seen(index, grid_[index]);
    volume.settled_ = true;
    return;
  }
  volume.settled_ = false;
  for (const CullGrid::Index index : volume.members_) {
    CullRecord& member = grid_[index];
    member.bounds = member.renderer->WorldBounds();
    if (!volume.overflowed_ && !record.bounds.Contains(member.bounds)) {
      Log::Error(
          "A renderer reaches outside the cull volume above it; the renderers below that volume are culled one by one "
          "from now on",
          &member.renderer->GetGameObject());
      volume.overflowed_ = true;
      overflowed_.push_back(&volume);
    }
    TestVisibility(index, member, view);
  }
}

void RenderSystem::Seen(CullGrid::Index index, CullRecord& record) {
  record.seenInCull = cullCount_;
  if (record.listed) return;
  record.listed = true;
  Renderer& renderer = *record.renderer;
  drawingOrder_.Enter(index, record);
  if (renderer.visible_) return;
  renderer.visible_ = true;
  renderer.WakeSleeper();
}

void RenderSystem::Draw(DrawContext& context) {
  if (main_) {
    context.BeginCamera(*main_);
    for (const Renderer* renderer : drawingOrder_.Renderers()) renderer->Draw(context);
  } else {
    SDL_SetRenderDrawColor(context.Renderer(), 0, 0, 0, 255);
    SDL_RenderClear(context.Renderer());
  }
  ui_.Draw(context);
}

}  // namespace engine
