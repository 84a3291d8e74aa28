// time/: the clock, random numbers, routines and the order of one frame.
#pragma once

namespace engine {

class Runtime;
struct TimeState;

// The order of one frame, written down once. Order changes what physics and
// game code see, so it is fixed on purpose and a test pins it:
//  1. Input: platform events become this frame's key states and pointers.
//  2. Scene loads asked for before this frame take effect (destroyed hooks of
//     what a single load replaces, created and enabled hooks of the new objects,
//     the scene-loaded event).
//  3. Before-first-frame hooks of every enabled component that has not had it,
//     in creation order.
//  4. Physics: the scaled frame time fills an accumulator; for each whole fixed
//     step: physics-step hooks, the physics world's step, then the trigger and
//     contact events of that step. A time scale of 0 runs no step.
//  5. Frame updates.
//  6. Timed routines whose wait is over resume.
//  7. Animation state machines evaluate.
//  8. Late updates.
//  9. Deferred destruction of what is due.
// 10. Visibility of every renderer, then render and present; the sounds'
//     real-time playback advances.
// 11. The profile is written when it changed, on a thread of its own.
class FrameLoop {
 public:
  // `clock` is the run's own. False once the back end or the game asked to quit.
  static bool RunFrame(Runtime& runtime, TimeState& clock);

 private:
  static void AdvanceClock(TimeState& clock, float realSeconds);
};

}  // namespace engine
