/*
 * Connects the four main buttons to continuing, the level select window, the settings window and
 * quitting. Init hooks up the clicks, and the handlers then reach the other windows through the
 * shared menu root, MainMenu. A missing menu root, window or level makes a click do nothing.
 */
#include "menus/main_menu_window.h"

#include "core/extensions.h"
#include "flow/scene_controller.h"
#include "menus/custom_button.h"
#include "menus/levels_window.h"
#include "menus/main_menu_ui.h"
#include "menus/settings_window.h"
#include "menus/window_clicks.h"
#include "platform/resources/type_registry.h"
#include "platform/runtime.h"

namespace game {

void MainMenuWindow::Init() {
  OnClick(ContinueButton.Get(), this, &MainMenuWindow::OnContinue);
  OnClick(SelectLevelButton.Get(), this, &MainMenuWindow::OnSelectLevelsWindow);
  OnClick(SettingsButton.Get(), this, &MainMenuWindow::OnSettings);
  OnClick(QuitButton.Get(), this, &MainMenuWindow::OnQuit);
  BaseWindow::Init();
}

// Once in the window's life: coming back here later through a back button stays here.
void MainMenuWindow::OnStart() {
  if (MainMenuUI* menu = MainMenu.Get())
    if (LevelsWindow* levels = menu->SelectLevelWindow()) levels->SelectWindow();
}

// Gives keyboard and pad a starting point: the focus goes to the continue button.
void MainMenuWindow::OnEnableNextFrame() { Extensions::SetSelectedObject(ContinueButton.Get()); }

void MainMenuWindow::OnContinue() {
  MainMenuUI* menu = MainMenu.Get();
  LevelsWindow* levels = menu ? menu->SelectLevelWindow() : nullptr;
  // The level belongs to the level select window, whose pointer starts out null, so nothing loads
  // until that window has found a furthest level.
  if (const SceneController::LevelPreset* level = levels ? levels->LastUnlockedLevel() : nullptr)
    SceneController::LoadLevel(*level);
}

void MainMenuWindow::OnSelectLevelsWindow() {
  if (MainMenuUI* menu = MainMenu.Get())
    if (LevelsWindow* levels = menu->SelectLevelWindow()) levels->SelectWindow();
}

void MainMenuWindow::OnSettings() {
  if (MainMenuUI* menu = MainMenu.Get())
    if (game::SettingsWindow* settings = menu->SettingsWindow()) settings->SelectWindow();
}

// The frame ends as usual, so the profile is written before the program stops.
void MainMenuWindow::OnQuit() { engine::Runtime::Current().RequestQuit(); }

// The strings are the keys used in authored data, so changing one breaks the scenes that use it.
void MainMenuWindow::DescribeFields(engine::Fields<MainMenuWindow>& f) {
  f.Add("ContinueButton", &MainMenuWindow::ContinueButton)
      .Add("SelectLevelButton", &MainMenuWindow::SelectLevelButton)
      .Add("SettingsButton", &MainMenuWindow::SettingsButton)
      .Add("QuitButton", &MainMenuWindow::QuitButton);
}

namespace {
// Runs during static initialization and ties the class to its authored "type" name; the variable
// itself is not read.
[[maybe_unused]] const bool registered = engine::RegisterComponent<MainMenuWindow, BaseWindow>("MainMenuWindow");
}

}  // namespace game
