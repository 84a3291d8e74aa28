/*
 * Turns finger events that arrive between frames into one Touch per finger for the frame. Down,
 * Move and Up only set flags and positions in fingers_. NewFrame reads those flags, rebuilds
 * frame_ and frees ended fingers.
 */
#include "platform/input/touches.h"

namespace engine {

Touches::Finger* Touches::Find(std::int64_t id) {
  for (Finger& finger : fingers_)
    if (finger.used && finger.id == id) return &finger;
  return nullptr;
}

void Touches::Down(std::int64_t id, glm::vec2 position) {
  if (Finger* finger = Find(id)) {
    // Lifted and put down again before a frame saw the lift: one touch goes on.
    finger->endPending = false;
    Move(id, position);
    return;
  }
  // With every slot taken the touch is dropped, and later events for its id match nothing.
  for (Finger& finger : fingers_)
    if (!finger.used) {
      finger = Finger{id, position, true, true, false, false};
      return;
    }
}

void Touches::Move(std::int64_t id, glm::vec2 position) {
  if (Finger* finger = Find(id)) {
    finger->position = position;
    finger->moved = true;
  }
}

void Touches::Up(std::int64_t id, glm::vec2 position) {
  if (Finger* finger = Find(id)) {
    finger->position = position;
    finger->endPending = true;
  }
}

void Touches::NewFrame() {
  frameCount_ = 0;
  for (Finger& finger : fingers_) {
    if (!finger.used) continue;
    TouchPhase phase;
    // A pending end waits behind a pending begin: Down and Up before one NewFrame give Began now,
    // Ended next time.
    if (finger.beginPending) {
      phase = TouchPhase::Began;
      finger.beginPending = false;
    } else if (finger.endPending) {
      phase = TouchPhase::Ended;
      finger.used = false;
    } else {
      phase = finger.moved ? TouchPhase::Moved : TouchPhase::Stationary;
    }
    finger.moved = false;
    frame_[frameCount_++] = Touch{finger.id, finger.position, phase};
  }
}

}  // namespace engine
