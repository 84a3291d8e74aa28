#pragma once

#include "core/singleton.h"
#include "platform/objects/object.h"
#include "platform/resources/fields_fwd.h"

namespace engine {
class GameObject;
}

namespace game {

class BaseWindow;
class KeyBinding;
class LevelsWindow;
class MainMenuWindow;
class SettingsWindow;

// The root of the main menu: it sets up the four windows, knows which one is
// shown, owns the blocker that swallows input while windows slide, and leaves
// for the first scene on Escape from any window.
//   {"type": "MainMenuUI", "mainButtonsWindow": "#main", "selectLevelWindow": "#levels",
//    "settingsWindow": "#settings", "keyBindingWindow": "#keys", "blocker": "#blocker"}
class MainMenuUI : public Singleton<MainMenuUI> {
 public:
  engine::Ref<MainMenuWindow> mainButtonsWindow;
  engine::Ref<LevelsWindow> selectLevelWindow;
  engine::Ref<game::SettingsWindow> settingsWindow;
  engine::Ref<KeyBinding> keyBindingWindow;
  engine::Ref<engine::GameObject> blocker;

  MainMenuWindow* MainButtonsWindow() const { return mainButtonsWindow.Get(); }
  LevelsWindow* SelectLevelWindow() const { return selectLevelWindow.Get(); }
  game::SettingsWindow* SettingsWindow() const { return settingsWindow.Get(); }
  KeyBinding* KeyBindingWindow() const { return keyBindingWindow.Get(); }
  engine::GameObject* Blocker() const { return blocker.Get(); }

  // The window that is fully shown; during a switch still the outgoing one.
  BaseWindow* CurrentWindow() const { return currentWindow_.Get(); }
  void SetCurrentWindow(BaseWindow* window);

  static void DescribeFields(engine::Fields<MainMenuUI>& f);

 protected:
  void AwakeSingleton() override;
  void OnUpdate() override;

 private:
  engine::Ref<BaseWindow> currentWindow_;
  bool leaving_ = false;
};

}  // namespace game
