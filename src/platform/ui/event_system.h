#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/objects/component.h"
#include "platform/objects/object.h"

namespace engine {

class Canvas;
class GameObject;
class Input;
class ProjectSettings;
class Selectable;

// One pointer as the UI sees it: the mouse or one finger.
struct PointerEvent {
  std::int64_t pointerId = 0;
  glm::vec2 screenPosition{0.0f};  // pixels, origin bottom left
  glm::vec2 canvasPosition{0.0f};  // units of the canvas of the control receiving it
};

// What the UI reads of one frame's input.
struct UiInputFrame {
  struct Pointer {
    std::int64_t id = 0;
    glm::vec2 screenPosition{0.0f};
    bool wentDown = false;
    bool held = false;
    bool wentUp = false;
  };
  static constexpr int kMaxPointers = 11;  // the mouse and ten fingers

  glm::vec2 screenSize{1920.0f, 1080.0f};
  std::array<Pointer, kMaxPointers> pointers{};
  int pointerCount = 0;
  // Arrows, d-pad or left stick: -1..1 per axis.
  glm::vec2 move{0.0f};
  bool submit = false;
  float realDeltaTime = 0.0f;

  static constexpr std::int64_t kMousePointerId = INT64_MIN;

  void AddPointer(const Pointer& pointer) {
    if (pointerCount < kMaxPointers) pointers[static_cast<std::size_t>(pointerCount++)] = pointer;
  }
  // This frame's mouse, fingers, arrows, d-pad, left stick and submit keys, on
  // the logical screen.
  static UiInputFrame FromDevices(const Input& input, const ProjectSettings& project);
};

// Keeps the focused control and routes pointers: enter and exit to the topmost
// control under each pointer, down to it, up to the control that got the down
// (wherever the pointer is by then), and a click only when released over that
// same control. Navigation moves the focus to the nearest control in the
// direction; submit clicks the focused control.
class EventSystem : public Behaviour {
 public:
  static EventSystem* Current();

  GameObject* CurrentSelectedGameObject() const { return selected_.Get(); }
  // nullptr clears the focus.
  void SetSelectedGameObject(GameObject* object);
  // While `modal` is alive and active, navigation and submit reach nothing, so
  // that the keys which close a full-screen card do not also press the control
  // focused behind it; the card reads those keys itself. Pointers already stop
  // at the topmost control.
  void SetModal(GameObject* modal);

  void Process(const UiInputFrame& input);
  // The control under a screen point that would receive it, if interactable;
  // nullptr when nothing or a non-interactive graphic is on top.
  Selectable* ControlAt(glm::vec2 screenPoint, glm::vec2 screenSize);

 protected:
  void OnEnable() override;
  // Routes this frame's device input.
  void OnUpdate() override;

 private:
  struct PointerState {
    std::int64_t id = 0;
    bool inUse = false;
    bool seen = false;
    Ref<Selectable> hovered;
    Ref<Selectable> pressed;
  };
  PointerState& StateOf(std::int64_t id);
  void Route(const UiInputFrame::Pointer& pointer, glm::vec2 screenSize);
  void Release(PointerState& state, const PointerEvent& event, bool overPressed);
  void Navigate(glm::vec2 direction);
  // The interactable controls with a rectangle, into controls_.
  void CollectControls();
  void CollectCanvases();
  PointerEvent MakeEvent(const UiInputFrame::Pointer& pointer, glm::vec2 screenSize, const Selectable* target) const;

  std::array<PointerState, UiInputFrame::kMaxPointers> pointers_{};
  Ref<GameObject> selected_;
  Ref<GameObject> modal_;
  std::vector<Canvas*> canvases_;      // reused every frame
  std::vector<Selectable*> controls_;  // reused every frame
  static constexpr std::size_t kControlsRoom = 64;
  glm::vec2 lastMove_{0.0f};
  float moveRepeatIn_ = 0.0f;
};

}  // namespace engine
