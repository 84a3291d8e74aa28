#pragma once

#include <functional>

#include "platform/objects/component.h"
#include "platform/objects/object.h"
#include "platform/resources/fields_fwd.h"
#include "platform/time/routine.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace game {

class MainMenuUI;

// One window of the main menu. Windows switch by sliding: the current one moves
// up out of sight while the chosen one moves down into place, both in real
// time so that a paused game's menu still moves. One frame after a window
// becomes active it gets OnEnableNextFrame, where windows put the focus.
//   {"type": "SettingsWindow", "MainMenu": "#menu", "BackButton": "#back", "PrewWindow": "#mainWindow"}
class BaseWindow : public engine::Behaviour {
 public:
  engine::Ref<MainMenuUI> MainMenu;
  engine::Ref<engine::Button> BackButton;
  engine::Ref<BaseWindow> PrewWindow;
  // Layout units: where a window is out of sight, and how fast windows slide.
  float HideWindowPosY = 1500.0f;
  float MoveSpeed = 3000.0f;

  // The window's own rectangle, looked up on first use.
  engine::RectTransform* CurrentRect();

  // Once, from the menu root's creation.
  virtual void Init();
  virtual void OnBackButton();
  // Slides the current window away and this one into place; this window
  // becomes the current one only once it has arrived.
  virtual void SelectWindow();

  static void DescribeFields(engine::Fields<BaseWindow>& f);

 protected:
  // Starts the wait for OnEnableNextFrame; an override does its own work first
  // and then calls this.
  void OnEnable() override;
  virtual void OnEnableNextFrame() {}

 private:
  engine::Routine MoveWindow(engine::Ref<engine::RectTransform> holder, float moveToY,
                             std::function<void()> onCompleteAction = {});
  engine::Routine EnableNextFrame();

  engine::Ref<engine::RectTransform> currentRect;
};

}  // namespace game
