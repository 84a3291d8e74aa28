/*
 * Slides menu windows in and out and keeps the menu's record of the current one. SelectWindow on
 * the incoming window drives both slides through MoveWindow, and the back button reaches the same
 * path by selecting PrewWindow. The menu's blocker is raised for the length of a switch and
 * doubles as the flag that one is running. The callback of the incoming slide ends the switch.
 */
#include "menus/base_window.h"

#include <utility>

#include "menus/main_menu_ui.h"
#include "menus/window_motion.h"
#include "platform/log.h"
#include "platform/objects/game_object.h"
#include "platform/resources/type_registry.h"
#include "platform/time/time.h"
#include "platform/ui/controls.h"
#include "platform/ui/rect_transform.h"

namespace game {

// The component search runs again only while the cached reference is empty.
engine::RectTransform* BaseWindow::CurrentRect() {
  if (!currentRect) currentRect = GetGameObject().GetComponent<engine::RectTransform>();
  return currentRect.Get();
}

void BaseWindow::Init() {
  if (!BackButton) return;
  // Through the virtual slot, so a window that handles its back button itself
  // gets the click; the reference keeps a button that outlives the window safe.
  BackButton->onClick.Subscribe([window = engine::Ref<BaseWindow>(this)] {
    if (BaseWindow* live = window.Get()) live->OnBackButton();
  });
}

void BaseWindow::OnBackButton() {
  if (BaseWindow* previous = PrewWindow.Get()) previous->SelectWindow();
}

void BaseWindow::SelectWindow() {
  MainMenuUI* menu = MainMenu.Get();
  if (!menu) {
    engine::Log::Error("The window has no MainMenu to switch in", this);
    return;
  }
  BaseWindow* outgoing = menu->CurrentWindow();
  // One switch at a time, and never to the window on show: keys are not held
  // back by the blocker, and a second switch would slide the outgoing window
  // both ways at once.
  engine::GameObject* blocker = menu->Blocker();
  // Pressing back twice in quick succession therefore starts one switch; the second call finds the
  // blocker up and returns.
  if (outgoing == this || (blocker && blocker->ActiveSelf())) return;
  if (blocker) blocker->SetActive(true);
  GetGameObject().SetActive(true);
  engine::RectTransform* outgoingRect = outgoing ? outgoing->CurrentRect() : nullptr;
  // Both slides run as routines of this window, since the outgoing one is deactivated when its
  // slide ends. The first window shown has no outgoing one, so this part is skipped.
  if (outgoingRect) {
    StartRoutine(MoveWindow(engine::Ref<engine::RectTransform>(outgoingRect), HideWindowPosY,
                            [holder = engine::Ref<engine::RectTransform>(outgoingRect)] {
                              if (holder) holder->GetGameObject().SetActive(false);
                            }));
  }
  // With the defaults, a window waiting at y = 1500 arrives after 1500 / 3000 = 0.5 seconds.
  StartRoutine(MoveWindow(engine::Ref<engine::RectTransform>(CurrentRect()), 0.0f,
                          [window = engine::Ref<BaseWindow>(this), menu = engine::Ref<MainMenuUI>(menu)] {
                            if (!window || !menu) return;
                            menu->SetCurrentWindow(window.Get());
                            if (engine::GameObject* raisedBlocker = menu->Blocker()) raisedBlocker->SetActive(false);
                          }));
}

// Moves only y; x is read once at the start and kept. The holder is tested again after each wait
// because it may be destroyed in between, and then the routine ends without calling
// onCompleteAction. A holder already in place completes at once, without waiting a frame.
engine::Routine BaseWindow::MoveWindow(engine::Ref<engine::RectTransform> holder, float moveToY,
                                       std::function<void()> onCompleteAction) {
  if (!holder) co_return;
  const glm::vec2 target(holder->anchoredPosition.x, moveToY);
  while (holder && !SamePosition(holder->anchoredPosition, target)) {
    co_await engine::NextFrame{};
    if (!holder) co_return;
    holder->anchoredPosition =
        MoveTowards(holder->anchoredPosition, target, engine::Time::UnscaledDeltaTime() * MoveSpeed);
  }
  if (onCompleteAction) onCompleteAction();
}

void BaseWindow::OnEnable() { StartRoutine(EnableNextFrame()); }

// The window may be switched off during the frame of waiting, hence the second look before the
// hook is called.
engine::Routine BaseWindow::EnableNextFrame() {
  co_await engine::NextFrame{};
  if (IsActiveAndEnabled()) OnEnableNextFrame();
}

void BaseWindow::DescribeFields(engine::Fields<BaseWindow>& f) {
  f.Add("MainMenu", &BaseWindow::MainMenu)
      .Add("BackButton", &BaseWindow::BackButton)
      .Add("PrewWindow", &BaseWindow::PrewWindow)
      .Add("HideWindowPosY", &BaseWindow::HideWindowPosY)
      .Add("MoveSpeed", &BaseWindow::MoveSpeed);
}

namespace {
[[maybe_unused]] const bool registered = engine::RegisterComponent<BaseWindow>("BaseWindow");
}

}  // namespace game
