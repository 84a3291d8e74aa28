#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/input/gamepads.h"
#include "platform/input/key_code.h"
#include "platform/input/key_states.h"
#include "platform/input/named_axes.h"
#include "platform/input/touches.h"
#include "platform/scenes/project_settings.h"

namespace engine {

class ScriptedInput;

// The input service of a run: keyboard, mouse, pads, fingers and the named
// axes, as game code sees them during one frame.
//
// Devices (the back end's translator) and scripts report events at any time;
// NewFrame, at frame step 1 right after the back end has delivered the frame's
// events, turns everything reported since the previous frame into this frame's
// state, which then stays put for the whole frame. A key pressed and released
// between two frames reads as down and up, but not held, in the next frame.
class Input {
 public:
  // Throws LoadError (file project.json) when an axis names an unknown key.
  explicit Input(const std::vector<InputAxisSettings>& axes);
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  bool GetKey(KeyCode key) const { return keys_.Held(key); }
  bool GetKeyDown(KeyCode key) const { return keys_.WentDown(key); }
  bool GetKeyUp(KeyCode key) const { return keys_.WentUp(key); }
  // Some key, mouse button or pad button went down this frame.
  bool AnyKeyDown() const { return keys_.AnyWentDown(); }
  // -1..1, exactly 0 at rest. An unknown name reads 0 and is reported once.
  float GetAxis(std::string_view name) const { return axes_.Value(name); }

  // Screen pixels, origin at the bottom left.
  glm::vec2 MousePosition() const { return mouse_; }
  // Whether a mouse has reported a position during this run.
  bool MousePresent() const { return mousePresent_; }
  // The pad last pressed or pushed was unplugged since the previous frame.
  bool PadInUseLost() const { return padInUseLost_; }
  // The window stopped receiving the keyboard since the previous frame.
  bool WindowFocusLost() const { return windowFocusLost_; }
  int TouchCount() const { return touches_.Count(); }
  // 0 <= index < TouchCount().
  const Touch& GetTouch(int index) const { return touches_.Get(index); }

  // The back end shows or hides the system cursor to match.
  bool CursorVisible() const { return cursorVisible_; }
  void SetCursorVisible(bool visible) { cursorVisible_ = visible; }

  // Events, in effect from the next NewFrame on.
  void PressKey(KeyCode key) { keys_.Press(key); }
  void ReleaseKey(KeyCode key) { keys_.Release(key); }
  void MoveMouse(glm::vec2 screenPosition);
  void SetPadButton(std::int32_t pad, int button, bool down) { pads_.SetButton(pad, button, down); }
  void SetPadAxis(std::int32_t pad, StickAxis axis, float value) { pads_.SetAxis(pad, axis, value); }
  void RemovePad(std::int32_t pad) { pendingPadInUseLost_ = pads_.Remove(pad) || pendingPadInUseLost_; }
  void LoseWindowFocus() { pendingWindowFocusLost_ = true; }
  void TouchDown(std::int64_t finger, glm::vec2 screenPosition) { touches_.Down(finger, screenPosition); }
  void TouchMove(std::int64_t finger, glm::vec2 screenPosition) { touches_.Move(finger, screenPosition); }
  void TouchUp(std::int64_t finger, glm::vec2 screenPosition) { touches_.Up(finger, screenPosition); }
  // Replaces what the devices say about the axis until set again. False when
  // project.json has no axis of that name.
  bool SetAxisValue(std::string_view name, float value);

  // A script whose events join the devices' from its first frame on.
  void SetScript(std::unique_ptr<ScriptedInput> script);

  // Frame step 1, once per frame: the script's events of this frame, then the
  // publication of everything reported since the previous call.
  void NewFrame();

 private:
  KeyStates keys_;
  Gamepads pads_{keys_};
  Touches touches_;
  NamedAxes axes_;
  glm::vec2 pendingMouse_{0.0f};
  glm::vec2 mouse_{0.0f};
  bool pendingMousePresent_ = false;
  bool mousePresent_ = false;
  bool cursorVisible_ = true;
  bool pendingPadInUseLost_ = false;
  bool padInUseLost_ = false;
  bool pendingWindowFocusLost_ = false;
  bool windowFocusLost_ = false;
  std::int64_t frame_ = 0;
  std::unique_ptr<ScriptedInput> script_;
};

}  // namespace engine
