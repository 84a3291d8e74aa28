#pragma once

namespace engine {

// What the frame loop needs from the machine: events in, frame time, pictures out.
// The SDL back end drives a window; the headless one runs without a display.
class Backend {
 public:
  virtual ~Backend() = default;
  // Frame step 1: platform events become this frame's input. False once the
  // player has asked to close the program.
  virtual bool PumpEvents() = 0;
  // Real seconds since the previous frame.
  virtual float FrameSeconds() = 0;
  // Frame step 10: draw and show the frame.
  virtual void Present() = 0;
};

}  // namespace engine
