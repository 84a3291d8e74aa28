#include "menus/main_menu_ui.h"

#include "control/key_binding.h"
#include "menus/levels_window.h"
#include "menus/main_menu_window.h"
#include "menus/settings_window.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/objects/game_object.h"
#include "platform/resources/type_registry.h"
#include "platform/runtime.h"

namespace game {

void MainMenuUI::SetCurrentWindow(BaseWindow* window) { currentWindow_ = window; }

void MainMenuUI::AwakeSingleton() {
  // This order is part of the menu: the key binding window's Init loads the
  // bindings, and the level select window's builds its tiles.
  BaseWindow* const windows[] = {MainButtonsWindow(), SelectLevelWindow(), SettingsWindow(), KeyBindingWindow()};
  for (BaseWindow* window : windows) {
    if (window)
      window->Init();
    else
      engine::Log::Error("MainMenuUI is missing one of its four windows", this);
  }
  for (BaseWindow* window : {windows[1], windows[2], windows[3]})
    if (window) window->GetGameObject().SetActive(false);
  if (engine::GameObject* overlay = Blocker()) overlay->SetActive(false);
  currentWindow_ = MainButtonsWindow();
}

void MainMenuUI::OnUpdate() {
  engine::Runtime& runtime = engine::Runtime::Current();
  // One load is enough: a second Escape while it runs would load the scene twice.
  if (leaving_ || !runtime.GetInput().GetKeyDown(engine::KeyCode::Escape)) return;
  leaving_ = true;
  runtime.GetScenes().LoadSceneAsync(0);
}

void MainMenuUI::DescribeFields(engine::Fields<MainMenuUI>& f) {
  f.Add("mainButtonsWindow", &MainMenuUI::mainButtonsWindow)
      .Add("selectLevelWindow", &MainMenuUI::selectLevelWindow)
      .Add("settingsWindow", &MainMenuUI::settingsWindow)
      .Add("keyBindingWindow", &MainMenuUI::keyBindingWindow)
      .Add("blocker", &MainMenuUI::blocker);
}

namespace {
[[maybe_unused]] const bool registered = engine::RegisterComponent<MainMenuUI, SingletonBase>("MainMenuUI");
}

}  // namespace game
