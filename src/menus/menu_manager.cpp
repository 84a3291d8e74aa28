/*
 * Runs the start menu: it switches panels, times the intro and the sound object, stores the chosen
 * character and loads the next scene. OnStart launches two independent timers, while the other
 * operations are called by buttons or by Escape. Every path that loads a scene first passes
 * StartLeaving, so one load at most is started by this component.
 */
#include "menus/menu_manager.h"

#include "core/c.h"
#include "platform/input/input.h"
#include "platform/objects/game_object.h"
#include "platform/resources/type_registry.h"
#include "platform/runtime.h"

namespace game {
namespace {

constexpr int kNextSceneIndex = 1;
// Asked for by name, so it does not depend on its place in the scene order as kNextSceneIndex
// does.
constexpr const char* kFirstLevelScene = "level1";

// An unset reference is skipped, so a menu may be authored without some of its panels.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

engine::SceneManager& Scenes() { return engine::Runtime::Current().GetScenes(); }

}  // namespace

// The timers run side by side. With destroyTime 5 the intro closes and the sound comes on at 5
// seconds, and the later timer changes nothing; with destroyTime 40 the sound comes on at 30 and
// the intro closes at 40.
void MenuManager::OnStart() {
  SetActive(panel1, true);
  StartRoutine(CloseVideoLater());
  StartRoutine(EnableSound());
}

void MenuManager::OnUpdate() {
  if (engine::Runtime::Current().GetInput().GetKeyDown(engine::KeyCode::Escape)) ShowFirstPanel();
}

void MenuManager::ShowFirstPanel() {
  SetActive(panel1, true);
  SetActive(panel2, false);
  SetActive(panel3, false);
}

engine::Routine MenuManager::CloseVideoLater() {
  co_await engine::WaitSeconds{destroyTime};
  CloseVideo();
}

engine::Routine MenuManager::EnableSound() {
  co_await engine::WaitSeconds{kEnableSoundSeconds};
  SetActive(enableSoundManager, true);
}

// May run early from a button; the timer then repeats the same two switches.
void MenuManager::CloseVideo() {
  SetActive(enableSoundManager, true);
  SetActive(videoManager, false);
}

// Leaves panel3 as it is, so it counts on being called from the first panel, where panel3 is
// hidden.
void MenuManager::PressPlayButton() {
  SetActive(panel1, false);
  SetActive(panel2, true);
}

void MenuManager::PressControlsButton() {
  SetActive(panel1, false);
  SetActive(panel3, true);
}

void MenuManager::ExitButtonPressed() { engine::Runtime::Current().RequestQuit(); }

void MenuManager::SelectCharacter1() { SelectCharacter(1); }
void MenuManager::SelectCharacter2() { SelectCharacter(2); }
void MenuManager::SelectCharacter3() { SelectCharacter(3); }

// True for the first caller only. The flag is never set back, so a later choice or load is refused
// for the rest of this component's life.
bool MenuManager::StartLeaving() {
  if (leaving_) return false;
  leaving_ = true;
  return true;
}

// The guard comes before the store: after quick clicks on 1 and then 2, the stored number stays 1.
// The number is stored before the load is asked for, so that it is there for the next scene.
void MenuManager::SelectCharacter(int characterNo) {
  if (!StartLeaving()) return;
  engine::Runtime::Current().GetStore().SetInt(C::CharacterNoKey, characterNo);
  Scenes().LoadSceneAsync(kNextSceneIndex);
}

// Moves on without touching the stored character.
void MenuManager::LoadScene1() {
  if (StartLeaving()) Scenes().LoadSceneAsync(kNextSceneIndex);
}

// Kept so that a button authored for it stays valid.
void MenuManager::LoadScene2() {}

void MenuManager::LoadScene3() { LoadFirstLevel(); }
void MenuManager::LoadScene4() { LoadFirstLevel(); }
void MenuManager::LoadScene5() { LoadFirstLevel(); }

void MenuManager::LoadFirstLevel() {
  if (StartLeaving()) Scenes().LoadSceneAsync(kFirstLevelScene);
}

void MenuManager::DescribeFields(engine::Fields<MenuManager>& f) {
  f.Add("panel1", &MenuManager::panel1)
      .Add("panel2", &MenuManager::panel2)
      .Add("panel3", &MenuManager::panel3)
      .Add("enableSoundManager", &MenuManager::enableSoundManager)
      .Add("videoManager", &MenuManager::videoManager)
      .Add("destroyTime", &MenuManager::destroyTime)
      .EventFunction("PressPlayButton", &MenuManager::PressPlayButton)
      .EventFunction("PressControlsButton", &MenuManager::PressControlsButton)
      .EventFunction("ShowFirstPanel", &MenuManager::ShowFirstPanel)
      .EventFunction("ExitButtonPressed", &MenuManager::ExitButtonPressed)
      .EventFunction("SelectCharacter1", &MenuManager::SelectCharacter1)
      .EventFunction("SelectCharacter2", &MenuManager::SelectCharacter2)
      .EventFunction("SelectCharacter3", &MenuManager::SelectCharacter3)
      .EventFunction("LoadScene1", &MenuManager::LoadScene1)
      .EventFunction("LoadScene2", &MenuManager::LoadScene2)
      .EventFunction("LoadScene3", &MenuManager::LoadScene3)
      .EventFunction("LoadScene4", &MenuManager::LoadScene4)
      .EventFunction("LoadScene5", &MenuManager::LoadScene5)
      .EventFunction("CloseVideo", &MenuManager::CloseVideo);
}

namespace {
[[maybe_unused]] const bool registered = engine::RegisterComponent<MenuManager>("MenuManager");
}

}  // namespace game
