#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/cull_grid.h"

namespace engine {

class Renderer;

// The visible renderers in drawing order (sorting layer, order in layer, then
// creation), kept from one Cull() to the next: what came into view is sorted
// among itself and merged in, what left drops out, so a frame costs what
// changed rather than a sort of everything in view. The lists keep their room.
class DrawingOrder {
 public:
  // The record's renderer came into view in this Cull().
  void Enter(CullGrid::Index index, const CullRecord& record);
  // Drops the entries whose records were not seen in Cull number `cull`
  // (themselves, or by a volume wholly in view) or were listed again since,
  // telling `left` of each renderer that left the view; then merges in what
  // entered.
  template <class Left>
  void Update(CullGrid& grid, std::uint32_t cull, Left&& left) {
    bool changed = !entering_.empty();
    std::erase_if(entries_, [&](const Entry& entry) {
      CullRecord& record = grid[entry.record];
      const bool seen = record.seenInCull == cull ||
                        (record.decidedBy != CullRecord::kNoVolume && grid[record.decidedBy].seenInCull == cull);
      if (seen && entry.listing == record.listing) return false;
      // Out of view, or listed again under a new order.
      if (!seen) {
        record.listed = false;
        left(*record.renderer);
      }
      changed = true;
      return true;
    });
    if (changed) MergeEntering();
  }
  // Room for `count` visible renderers.
  void Reserve(std::size_t count);
  // A renderer that signs out before the next Cull().
  void Remove(CullGrid::Index index, const Renderer& renderer);

  const std::vector<Renderer*>& Renderers() const { return renderers_; }

 private:
  struct Entry {
    std::uint64_t layerAndOrder = 0;
    std::uint64_t id = 0;
    Renderer* renderer = nullptr;
    CullGrid::Index record = 0;
    std::uint32_t listing = 0;  // tells a stale entry from a current one
    bool operator<(const Entry& other) const {
      return layerAndOrder != other.layerAndOrder ? layerAndOrder < other.layerAndOrder : id < other.id;
    }
  };

  void MergeEntering();

  std::vector<Entry> entries_;   // the visible, in drawing order
  std::vector<Entry> entering_;  // came into view in this Cull()
  std::vector<Entry> merged_;    // room for the merge of the two
  std::vector<Renderer*> renderers_;
};

}  // namespace engine
