/*
 * Keeps one entry for each collider under the feet, with a count of its overlapping shapes, and
 * counts the ground colliders among them. The callback runs only when that ground count leaves or
 * reaches zero. Enter and Exit must come in pairs; ForgetDestroyed drops colliders that were
 * destroyed without an Exit.
 */
#include "characters/ground_sensor.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "platform/physics/collider_2d.h"

namespace game {
namespace {

// Room for every collider a character's feet overlap at once, so that ground
// counting never allocates during play.
constexpr std::size_t kReservedOverlaps = 16;

}  // namespace

GroundSensor::GroundSensor(std::function<void(bool inAir)> inAirChanged) : inAirChanged_(std::move(inAirChanged)) {
  overlaps_.reserve(kReservedOverlaps);
}

std::vector<GroundSensor::Overlap>::iterator GroundSensor::Find(const engine::Collider2D& collider) {
  return std::find_if(overlaps_.begin(), overlaps_.end(),
                      [&](const Overlap& overlap) { return overlap.collider == &collider; });
}

bool GroundSensor::Enter(engine::Collider2D& collider, bool ground) {
  if (auto known = Find(collider); known != overlaps_.end()) {
    // A collider with two shapes enters twice and counts 2; the first Exit leaves 1 and returns
    // false, the second removes the entry.
    ++known->shapes;
    return false;
  }
  overlaps_.push_back({engine::Ref<engine::Collider2D>(&collider), 1, ground});
  if (ground) GroundEntered(collider);
  return true;
}

bool GroundSensor::Exit(const engine::Collider2D& collider) {
  auto known = Find(collider);
  if (known == overlaps_.end() || --known->shapes > 0) return false;
  // Copied before the erase, which invalidates the iterator.
  const bool ground = known->ground;
  overlaps_.erase(known);
  if (ground) GroundLeft();
  return true;
}

void GroundSensor::ForgetDestroyed() {
  const std::uint64_t releases = engine::HandleTable::Releases();
  // No handle released since the last look means no collider can have gone, so the scan is
  // skipped.
  if (releases == releasesSeen_) return;
  releasesSeen_ = releases;
  // Runs backwards so that an erase does not shift entries still to be visited.
  for (std::size_t i = overlaps_.size(); i-- > 0;) {
    if (overlaps_[i].collider) continue;
    const bool ground = overlaps_[i].ground;
    overlaps_.erase(overlaps_.begin() + static_cast<std::ptrdiff_t>(i));
    if (ground) GroundLeft();
  }
}

void GroundSensor::GroundEntered(engine::Collider2D& ground) {
  if (groundCollided_ == 0 && inAirChanged_) inAirChanged_(false);
  ++groundCollided_;
  // GroundLeft does not clear this, so it may name ground already left.
  lastColision_ = &ground;
}

void GroundSensor::GroundLeft() {
  --groundCollided_;
  if (groundCollided_ == 0 && inAirChanged_) inAirChanged_(true);
}

}  // namespace game
