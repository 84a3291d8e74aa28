/*
 * Enter only queues; the queue reaches the sorted entries, and the pointer list handed out for
 * drawing, when Update runs MergeEntering after dropping stale entries.
 */
#include "platform/render/drawing_order.h"

#include <algorithm>
#include <iterator>

namespace engine {

void DrawingOrder::Enter(CullGrid::Index index, const CullRecord& record) {
  entering_.push_back({record.layerAndOrder, record.id, record.renderer, index, record.listing});
}

void DrawingOrder::Reserve(std::size_t count) {
  for (std::vector<Entry>* list : {&entries_, &entering_, &merged_}) list->reserve(count);
  renderers_.reserve(count);
}

void DrawingOrder::Remove(CullGrid::Index index, const Renderer& renderer) {
  // Erasing keeps the rest in order, which the next merge relies on.
  std::erase_if(entries_, [index](const Entry& entry) { return entry.record == index; });
  // It must not be drawn from a stale list either.
  std::erase(renderers_, &renderer);
}

void DrawingOrder::MergeEntering() {
  if (!entering_.empty()) {
    std::sort(entering_.begin(), entering_.end());
    merged_.clear();
    std::merge(entries_.begin(), entries_.end(), entering_.begin(), entering_.end(), std::back_inserter(merged_));
    // Swapping hands the old list's storage to the next merge.
    std::swap(entries_, merged_);
    entering_.clear();
  }
  // Rebuilt even when nothing entered, since entries may only have dropped out.
  renderers_.clear();
  for (const Entry& entry : entries_) renderers_.push_back(entry.renderer);
}

}  // namespace engine
