/*
 * Switches the loading overlay on and off through one shared static path, so callers need no
 * instance of their own.
 */
#include "flow/loading_screen.h"

#include "platform/resources/type_registry.h"

namespace game {

void LoadingScreen::Show() { SetShown(true); }

void LoadingScreen::Hide() { SetShown(false); }

void LoadingScreen::SetShown(bool shown) {
  LoadingScreen* screen = Instance();
  // A screen already being destroyed is treated like a missing one, so its overlay is left alone.
  if (!screen || screen->IsBeingDestroyed()) return;
  if (engine::GameObject* overlay = screen->LoadingScreenObject.Get()) overlay->SetActive(shown);
}

void LoadingScreen::DescribeFields(engine::Fields<LoadingScreen>& f) {
  f.Add("LoadingScreenObject", &LoadingScreen::LoadingScreenObject);
}

namespace {
[[maybe_unused]] const bool registered = engine::RegisterComponent<LoadingScreen, SingletonBase>("LoadingScreen");
}

}  // namespace game
