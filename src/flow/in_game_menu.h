#pragma once

#include <string>

#include "core/singleton.h"
#include "platform/fields.h"
#include "platform/object.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

// The one menu inside a level: the pause face (Escape, time frozen) and the
// end-of-level face (death or the exit reached, the world moving on behind it).
class InGameMenu : public Singleton<InGameMenu> {
 public:
  engine::Ref<engine::Text> CaptionText;
  std::string PauseString = "Pause";
  std::string GameOverString = "GameOver";
  engine::Ref<engine::Button> ContinueBtn;
  engine::Ref<engine::Button> RestartLevelBtn;
  engine::Ref<engine::Button> NextLevelBtn;
  engine::Ref<engine::Button> MainMenuBtn;
  engine::Ref<engine::GameObject> HolderMenu;

  void ShowPause();
  void ShowGameOver(bool endLevelTriggered = false);

  static void DescribeFields(engine::Fields<InGameMenu>& f);

 protected:
  void AwakeSingleton() override;
};

}  // namespace game
