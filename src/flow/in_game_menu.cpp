#include "flow/in_game_menu.h"

#include "platform/game_object.h"
#include "platform/type_registry.h"
#include "platform/ui/controls.h"
#include "platform/ui/text.h"

namespace game {

// Placeholder bodies: the menu is being written.
void InGameMenu::ShowPause() {}
void InGameMenu::ShowGameOver(bool) {}
void InGameMenu::AwakeSingleton() {}

void InGameMenu::DescribeFields(engine::Fields<InGameMenu>& f) {
  f.Add("CaptionText", &InGameMenu::CaptionText)
      .Add("PauseString", &InGameMenu::PauseString)
      .Add("GameOverString", &InGameMenu::GameOverString)
      .Add("ContinueBtn", &InGameMenu::ContinueBtn)
      .Add("RestartLevelBtn", &InGameMenu::RestartLevelBtn)
      .Add("NextLevelBtn", &InGameMenu::NextLevelBtn)
      .Add("MainMenuBtn", &InGameMenu::MainMenuBtn)
      .Add("HolderMenu", &InGameMenu::HolderMenu);
}

namespace {
[[maybe_unused]] const bool registered = engine::RegisterComponent<InGameMenu, SingletonBase>("InGameMenu");
}

}  // namespace game
