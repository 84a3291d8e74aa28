/*
 * Drives one menu object with two faces, pause and end of level. Each update polls Escape, the pad
 * and lost attention to open or close the pause, while the player's death starts a delayed routine
 * that brings up the end-of-level face. Both faces set the caption, summary and Continue button
 * first and then share ShowMenu, which makes the holder visible and decides on the next-level
 * button. Pausing sets the global time scale to 0, so every way out of it has to end with the
 * scale back at 1.
 */
#include "flow/in_game_menu.h"

#include <algorithm>
#include <iterator>
#include <string>

#include <fmt/format.h>

#include "audio/sound_controller.h"
#include "characters/battle_entity.h"
#include "characters/character.h"
#include "control/input_controller.h"
#include "core/extensions.h"
#include "flow/scene_controller.h"
#include "platform/input/input.h"
#include "platform/input/key_code.h"
#include "platform/log.h"
#include "platform/objects/game_object.h"
#include "platform/resources/type_registry.h"
#include "platform/runtime.h"
#include "platform/time/time.h"
#include "platform/ui/controls.h"
#include "platform/ui/text.h"

namespace game {
namespace {

// The summary line, "Time 12:34    Enemies defeated 5 of 9", with room to spare.
constexpr std::size_t kSummaryRoom = 64;

// The handler holds the menu by reference: a button that outlives the menu
// then clicks into nothing instead of into a freed menu.
void OnClick(const engine::Ref<engine::Button>& button, InGameMenu* menu, void (InGameMenu::*handler)()) {
  // A button left out of the menu is simply not wired.
  if (!button) return;
  button->onClick.Subscribe([target = engine::Ref<InGameMenu>(menu), handler] {
    if (InGameMenu* live = target.Get()) (live->*handler)();
  });
}

}  // namespace

void InGameMenu::AwakeSingleton() {
  if (!HolderMenu) engine::Log::Error("InGameMenu has no HolderMenu; the menu cannot be shown", this);
  if (SummaryText) SummaryText->text.reserve(kSummaryRoom);
  // One frame is enough for the one routine that a death starts.
  engine::PrewarmRoutineFrames(1, [this] { return ShowLostLevelAfterDeath(); });
  OnClick(ContinueBtn, this, &InGameMenu::OnContinue);
  OnClick(RestartLevelBtn, this, &InGameMenu::OnRestartLevel);
  OnClick(NextLevelBtn, this, &InGameMenu::OnNextLevel);
  OnClick(MainMenuBtn, this, &InGameMenu::OnMainMenu);
  // The handler captures the bare menu pointer and the event does not belong to the menu, so the
  // subscription is kept for OnDestroy to remove. Without that, a later death would call into a
  // destroyed menu.
  deathSubscription_ = Character::OnUserCharacterDeath().Subscribe([this] {
    // Set at once and not after DeathMenuDelay, so the battle already counts as over while the
    // routine is still waiting.
    if (BattleEntity* battle = BattleEntity::Instance()) battle->IsGameOver = true;
    StartRoutine(ShowLostLevelAfterDeath());
  });
}

void InGameMenu::OnDestroy() {
  Character::OnUserCharacterDeath().Unsubscribe(deathSubscription_);
  // A second menu that removed itself never froze anything.
  if (Instance() == this) engine::Time::SetTimeScale(1.0f);
}

engine::Routine InGameMenu::ShowLostLevelAfterDeath() {
  co_await engine::WaitSeconds{DeathMenuDelay};
  ShowGameOver(false);
}

void InGameMenu::OnUpdate() {
  const InputController* input = InputController::Instance();
  // Both faces use the same holder, so this alone does not tell them apart. Past the level-over
  // check below, shown can be read as "the pause menu is up".
  const bool shown = HolderMenu && HolderMenu->ActiveInHierarchy();
  // Also while the player's character falls, before the end-of-level face is up.
  if (BattleEntity::LevelIsOver()) return;
  // A pad that goes away mid-fight must not leave the character running, nor
  // a player who turned to another window their character.
  const bool attentionLost =
      (input && input->PadInUseLost()) || engine::Runtime::Current().GetInput().WindowFocusLost();
  // Lost attention only ever opens the pause. With the menu already up, control goes on to the
  // keys below, and nothing resumes the level when attention comes back; the player has to
  // continue.
  if (attentionLost && !shown) {
    ShowPause();
    return;
  }
  // Escape works even without an input controller; the pad's pause needs one.
  if (!engine::Runtime::Current().GetInput().GetKeyDown(engine::KeyCode::Escape) &&
      !(input && input->PadPauseToggled()))
    return;
  if (shown)
    OnContinue();
  else
    ShowPause();
}

void InGameMenu::ShowMenu() {
  if (HolderMenu) HolderMenu->SetActive(true);
  const SceneController::LevelPreset* level = SceneController::CurrentLevel();
  // Needs both a next level and a completed current one. The pause face comes through here too, so
  // pausing in a level completed earlier also offers the next one.
  Extensions::SetActive(NextLevelBtn.Get(), SceneController::HasNextLevel() && level && level->LevelIsCompleted());
}

void InGameMenu::SetCaption(const std::string& caption) {
  if (CaptionText) CaptionText->text = caption;
}

// The time in minutes and seconds, the defeated enemies out of all there were.
void InGameMenu::ShowSummary(bool shown) {
  if (!SummaryText) return;
  SummaryText->GetGameObject().SetActive(shown);
  const BattleEntity* battle = BattleEntity::Instance();
  if (!shown || !battle) return;
  // Negative times count as 0 and fractions are dropped: 754.9 becomes 754, which prints as 12:34,
  // since 754 / 60 is 12 and 754 % 60 is 34.
  const auto seconds = static_cast<long>(std::max(0.0, battle->LevelTime()));
  const auto enemies = static_cast<int>(battle->EnemiesCharacters().size());
  // Into the text's own room, made when the menu woke.
  std::string& summary = SummaryText->text;
  // Clearing keeps the reserved storage, so a line that fits in it is written without allocating.
  summary.clear();
  // Seconds are padded to two digits, so 65 prints as 1:05. With 9 enemies of which 4 are alive,
  // the count reads "5 of 9".
  fmt::format_to(std::back_inserter(summary), "Time {}:{:02}    Enemies defeated {} of {}", seconds / 60, seconds % 60,
                 enemies - battle->EnemiesAlive(), enemies);
}

void InGameMenu::ShowPause() {
  engine::Time::SetTimeScale(0.0f);
  SetCaption(PauseString);
  ShowSummary(false);
  Extensions::SetActive(ContinueBtn.Get(), true);
  ShowMenu();
  Extensions::SetSelectedObject(ContinueBtn.Get());
}

// False means defeat. True means the level's end was reached, and the caption then depends on
// whether another level follows. The time scale is left alone, so unlike a pause this face does
// not freeze the level behind it.
void InGameMenu::ShowGameOver(bool endLevelTriggered) {
  SetCaption(!endLevelTriggered                ? GameOverString
             : SceneController::HasNextLevel() ? LevelCompleteString
                                               : GameFinishedString);
  ShowSummary(endLevelTriggered);
  if (BattleEntity* battle = BattleEntity::Instance()) battle->IsGameOver = true;
  Extensions::SetActive(ContinueBtn.Get(), false);
  if (endLevelTriggered) {
    // Must come before ShowMenu, which asks LevelIsCompleted when it decides on the next-level
    // button; marked later, a first win would not offer the next level.
    if (const SceneController::LevelPreset* level = SceneController::CurrentLevel()) level->MarkAsCompleted();
  }
  if (SoundController::Instance()) SoundController::PlaySound(endLevelTriggered ? &LevelCompleteSound : &GameOverSound);
  ShowMenu();
  // Asked after ShowMenu, because ActiveInHierarchy depends on the holder and the button both
  // having been switched there. If the next level cannot be chosen, the selection falls to the
  // restart button.
  const bool nextLevelShown =
      NextLevelBtn && NextLevelBtn->interactable && NextLevelBtn->GetGameObject().ActiveInHierarchy();
  Extensions::SetSelectedObject(nextLevelShown ? NextLevelBtn.Get() : RestartLevelBtn.Get());
}

// Reached from the button and also from OnUpdate when Escape or the pad closes the pause.
void InGameMenu::OnContinue() {
  // The end-of-level face has no way back into the level.
  if (BattleEntity::LevelIsOver()) return;
  engine::Time::SetTimeScale(1.0f);
  if (HolderMenu) HolderMenu->SetActive(false);
}

// Neither this nor the two handlers below touch the time scale. When a paused level is left,
// OnDestroy sets it back to 1 as the menu goes.
void InGameMenu::OnRestartLevel() { SceneController::RestartCurrentLevel(); }

void InGameMenu::OnNextLevel() { SceneController::LoadNextLevel(); }

void InGameMenu::OnMainMenu() { SceneController::ToMainMenuScene(); }

void InGameMenu::DescribeFields(engine::Fields<InGameMenu>& f) {
  f.Add("CaptionText", &InGameMenu::CaptionText)
      .Add("PauseString", &InGameMenu::PauseString)
      .Add("GameOverString", &InGameMenu::GameOverString)
      .Add("LevelCompleteString", &InGameMenu::LevelCompleteString)
      .Add("GameFinishedString", &InGameMenu::GameFinishedString)
      .Add("SummaryText", &InGameMenu::SummaryText)
      .Add("ContinueBtn", &InGameMenu::ContinueBtn)
      .Add("RestartLevelBtn", &InGameMenu::RestartLevelBtn)
      .Add("NextLevelBtn", &InGameMenu::NextLevelBtn)
      .Add("MainMenuBtn", &InGameMenu::MainMenuBtn)
      .Add("HolderMenu", &InGameMenu::HolderMenu)
      .Add("DeathMenuDelay", &InGameMenu::DeathMenuDelay)
      .Add("GameOverSound", &InGameMenu::GameOverSound)
      .Add("LevelCompleteSound", &InGameMenu::LevelCompleteSound);
}

namespace {
// The constant is there only so that the registration runs during static initialisation; its value
// is not read.
[[maybe_unused]] const bool registered = engine::RegisterComponent<InGameMenu, SingletonBase>("InGameMenu");
}

}  // namespace game
