#include "flow/in_game_menu.h"

#include "characters/battle_entity.h"
#include "characters/character.h"
#include "control/input_controller.h"
#include "core/extensions.h"
#include "flow/scene_controller.h"
#include "platform/game_object.h"
#include "platform/input/input.h"
#include "platform/input/key_code.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/time.h"
#include "platform/type_registry.h"
#include "platform/ui/controls.h"
#include "platform/ui/text.h"

namespace game {
namespace {

// The handler holds the menu by reference: a button that outlives the menu
// then clicks into nothing instead of into a freed menu.
void OnClick(const engine::Ref<engine::Button>& button, InGameMenu* menu, void (InGameMenu::*handler)()) {
  if (!button) return;
  button->onClick.Subscribe([target = engine::Ref<InGameMenu>(menu), handler] {
    if (InGameMenu* live = target.Get()) (live->*handler)();
  });
}

}  // namespace

void InGameMenu::AwakeSingleton() {
  if (!HolderMenu) engine::Log::Error("InGameMenu has no HolderMenu; the menu cannot be shown", this);
  OnClick(ContinueBtn, this, &InGameMenu::OnContinue);
  OnClick(RestartLevelBtn, this, &InGameMenu::OnRestartLevel);
  OnClick(NextLevelBtn, this, &InGameMenu::OnNextLevel);
  OnClick(MainMenuBtn, this, &InGameMenu::OnMainMenu);
  deathSubscription_ = Character::OnUserCharacterDeath().Subscribe([this] { ShowGameOver(false); });
}

void InGameMenu::OnDestroy() {
  Character::OnUserCharacterDeath().Unsubscribe(deathSubscription_);
  // A second menu that removed itself never froze anything.
  if (Instance() == this) engine::Time::SetTimeScale(1.0f);
}

void InGameMenu::OnUpdate() {
  const InputController* input = InputController::Instance();
  const bool shown = HolderMenu && HolderMenu->ActiveInHierarchy();
  // A pad that goes away mid-fight must not leave the character running.
  if (input && input->PadInUseLost() && !shown) {
    ShowPause();
    return;
  }
  if (!engine::Runtime::Current().GetInput().GetKeyDown(engine::KeyCode::Escape) && !(input && input->PadPauseToggled()))
    return;
  if (shown) OnContinue();
  else ShowPause();
}

void InGameMenu::ShowMenu() {
  if (HolderMenu) HolderMenu->SetActive(true);
  const SceneController::LevelPreset* level = SceneController::CurrentLevel();
  Extensions::SetActive(NextLevelBtn.Get(), SceneController::HasNextLevel() && level && level->LevelIsCompleted());
}

void InGameMenu::SetCaption(const std::string& caption) {
  if (CaptionText) CaptionText->text = caption;
}

void InGameMenu::ShowPause() {
  engine::Time::SetTimeScale(0.0f);
  SetCaption(PauseString);
  Extensions::SetActive(ContinueBtn.Get(), true);
  ShowMenu();
  Extensions::SetSelectedObject(ContinueBtn.Get());
}

void InGameMenu::ShowGameOver(bool endLevelTriggered) {
  SetCaption(GameOverString);
  if (BattleEntity* battle = BattleEntity::Instance()) battle->IsGameOver = true;
  Extensions::SetActive(ContinueBtn.Get(), false);
  if (endLevelTriggered) {
    if (const SceneController::LevelPreset* level = SceneController::CurrentLevel()) level->MarkAsCompleted();
  }
  ShowMenu();
  const bool nextLevelShown =
      NextLevelBtn && NextLevelBtn->interactable && NextLevelBtn->GetGameObject().ActiveInHierarchy();
  Extensions::SetSelectedObject(nextLevelShown ? NextLevelBtn.Get() : RestartLevelBtn.Get());
}

void InGameMenu::OnContinue() {
  // The end-of-level face has no way back into the level.
  if (BattleEntity::LevelIsOver()) return;
  engine::Time::SetTimeScale(1.0f);
  if (HolderMenu) HolderMenu->SetActive(false);
}

void InGameMenu::OnRestartLevel() { SceneController::RestartCurrentLevel(); }

void InGameMenu::OnNextLevel() { SceneController::LoadNextLevel(); }

void InGameMenu::OnMainMenu() { SceneController::ToMainMenuScene(); }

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
