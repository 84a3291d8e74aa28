#pragma once

#include <string>

#include "core/audio_clip_preset.h"
#include "core/singleton.h"
#include "platform/event.h"
#include "platform/objects/object.h"
#include "platform/resources/fields_fwd.h"
#include "platform/time/routine.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

// The one menu inside a level: the pause face (Escape, time frozen) and the
// end-of-level face (death or the exit reached, the world moving on behind it).
// Both are the same panel; they differ in the caption, the continue button and
// where the focus goes.
//   {"type": "InGameMenu", "CaptionText": "#caption", "ContinueBtn": "#continue", "RestartLevelBtn": "#restart",
//    "NextLevelBtn": "#next", "MainMenuBtn": "#menu", "HolderMenu": "#holder"}
class InGameMenu : public Singleton<InGameMenu> {
 public:
  engine::Ref<engine::Text> CaptionText;
  std::string PauseString = "Pause";
  std::string GameOverString = "GameOver";
  // The end-of-level caption when the exit was reached, and when that exit
  // was the last level's.
  std::string LevelCompleteString = "Level complete";
  std::string GameFinishedString = "You finished every level";
  // The line under a completed level's caption: its time and the enemies defeated.
  engine::Ref<engine::Text> SummaryText;
  engine::Ref<engine::Button> ContinueBtn;
  engine::Ref<engine::Button> RestartLevelBtn;
  engine::Ref<engine::Button> NextLevelBtn;
  engine::Ref<engine::Button> MainMenuBtn;
  // Inactive as authored: the game runs with the menu closed.
  engine::Ref<engine::GameObject> HolderMenu;
  // Seconds of game time the player watches its character fall before the
  // lost level's face covers it; the level ends at the death itself.
  float DeathMenuDelay = 1.0f;
  AudioClipPreset GameOverSound;
  AudioClipPreset LevelCompleteSound;

  void ShowPause();
  // `endLevelTriggered`: the exit was reached, so the level is stored as
  // completed before the menu decides whether to offer the next one.
  void ShowGameOver(bool endLevelTriggered = false);

  static void DescribeFields(engine::Fields<InGameMenu>& f);

 protected:
  void AwakeSingleton() override;
  // Escape toggles the pause face; the platform calls this at time scale 0 too.
  void OnUpdate() override;
  // Leaving a paused level must never leave the next scenes frozen.
  void OnDestroy() override;

 private:
  void ShowMenu();
  engine::Routine ShowLostLevelAfterDeath();
  void SetCaption(const std::string& caption);
  void ShowSummary(bool shown);
  void OnContinue();
  void OnRestartLevel();
  void OnNextLevel();
  void OnMainMenu();

  engine::Event<>::Token deathSubscription_ = 0;
};

}  // namespace game
