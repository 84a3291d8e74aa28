#pragma once

#include <filesystem>

#include "platform/log.h"

namespace engine {

class Input;
class KeyValueStore;
class RenderSystem;

// What the frame loop needs from the machine: events in, frame time, pictures out.
// The SDL back end drives a window; the headless one runs without a display.
// Each call is handed the part of the run it works on.
class Backend {
 public:
  virtual ~Backend() = default;
  // Frame step 1: platform events become this frame's input. The profile keeps
  // what the player chose for the window (fullscreen). False once the player
  // has asked to close the program.
  virtual bool PumpEvents(Input& input, KeyValueStore& profile) = 0;
  // Real seconds since the previous frame.
  virtual float FrameSeconds() = 0;
  // Frame step 10: draw and show the frame.
  virtual void Present(RenderSystem& frame) = 0;
  // Writes the last frame as a PNG. False (with one error line) when the back
  // end makes no pictures or the file cannot be written.
  virtual bool SaveScreenshot(RenderSystem&, const std::filesystem::path& file) {
    Log::Error("This back end makes no pictures: no screenshot written to " + file.string());
    return false;
  }
};

}  // namespace engine
