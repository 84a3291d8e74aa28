#pragma once

#include "platform/objects/object.h"
#include "platform/ui/controls.h"

namespace game {

// Subscribes a window's handler to a button's click. The handler holds the
// window by reference: a button that outlives its window clicks into nothing.
template <class Window>
void OnClick(engine::Button* button, Window* window, void (Window::*handler)()) {
  if (!button) return;
  button->onClick.Subscribe([target = engine::Ref<Window>(window), handler] {
    if (Window* live = target.Get()) (live->*handler)();
  });
}

}  // namespace game
