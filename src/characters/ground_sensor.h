#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/objects/object.h"

namespace engine {
class Collider2D;
}

namespace game {

// What overlaps the trigger area under a character's feet, and how much of it
// is ground. A collider may have several shapes, each entering and leaving on
// its own; it counts once, from its first shape in to its last shape out, as
// what it was when it came in.
class GroundSensor {
 public:
  // `inAirChanged` is told when the first ground arrives (false) and when the
  // last one leaves (true).
  explicit GroundSensor(std::function<void(bool inAir)> inAirChanged);

  // True for a collider's first shape in, the one moment it comes in.
  bool Enter(engine::Collider2D& collider, bool ground);
  // True for a known collider's last shape out.
  bool Exit(const engine::Collider2D& collider);
  // Colliders destroyed while overlapping may never report leaving. Looks
  // only when objects have been destroyed since it last did.
  void ForgetDestroyed();

  // Ground colliders overlapping the area.
  int GroundCollided() const { return groundCollided_; }
  bool InAir() const { return groundCollided_ == 0; }
  // The ground that came in last.
  engine::Collider2D* LastColision() const { return lastColision_.Get(); }

 private:
  struct Overlap {
    engine::Ref<engine::Collider2D> collider;
    int shapes = 0;
    bool ground = false;
  };

  std::vector<Overlap>::iterator Find(const engine::Collider2D& collider);
  void GroundEntered(engine::Collider2D& ground);
  void GroundLeft();

  std::vector<Overlap> overlaps_;
  std::uint64_t releasesSeen_ = 0;  // HandleTable::Releases() when it last looked
  int groundCollided_ = 0;
  engine::Ref<engine::Collider2D> lastColision_;
  std::function<void(bool inAir)> inAirChanged_;
};

}  // namespace game
