#pragma once

#include "menus/base_window.h"

namespace game {

class CustomButton;

// The main buttons: continue with the furthest level reached, choose a level,
// settings, quit. The menu opens on the level select window, so this window
// hands over to it once, before its first frame.
//   {"type": "MainMenuWindow", "MainMenu": "#menu", "ContinueButton": "#continue",
//    "SelectLevelButton": "#select", "SettingsButton": "#settings", "QuitButton": "#quit"}
class MainMenuWindow : public BaseWindow {
 public:
  engine::Ref<CustomButton> ContinueButton;
  engine::Ref<CustomButton> SelectLevelButton;
  engine::Ref<CustomButton> SettingsButton;
  engine::Ref<CustomButton> QuitButton;

  void Init() override;

  static void DescribeFields(engine::Fields<MainMenuWindow>& f);

 protected:
  void OnStart() override;
  void OnEnableNextFrame() override;

 private:
  void OnContinue();
  void OnSelectLevelsWindow();
  void OnSettings();
  void OnQuit();
};

}  // namespace game
