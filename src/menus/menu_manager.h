#pragma once

#include "platform/objects/component.h"
#include "platform/objects/object.h"
#include "platform/resources/fields_fwd.h"
#include "platform/time/routine.h"

namespace engine {
class GameObject;
}

namespace game {

// The start menu: an intro that closes after a few seconds, a first panel,
// the panels it leads to, and the choice of the player's character, which is
// stored in the profile before the menu moves on to the scene at index 1.
// Buttons call its operations by name (see ButtonCall). Escape always comes
// back to the first panel and never leaves the scene.
//   {"type": "MenuManager", "panel1": "#start", "panel2": "#characters", "panel3": "#about",
//    "enableSoundManager": "#sound", "videoManager": "#intro", "destroyTime": 5}
class MenuManager : public engine::Behaviour {
 public:
  // The sound object is switched on this long after the start even when the
  // intro is still open (authored content may keep it open longer).
  static constexpr float kEnableSoundSeconds = 30.0f;

  engine::Ref<engine::GameObject> panel1;
  engine::Ref<engine::GameObject> panel2;
  engine::Ref<engine::GameObject> panel3;
  engine::Ref<engine::GameObject> enableSoundManager;
  engine::Ref<engine::GameObject> videoManager;
  float destroyTime = 5.0f;

  void PressPlayButton();
  // The further panel (the controls), for a button of the first panel.
  void PressControlsButton();
  // What Escape does, for the back buttons of touch screens.
  void ShowFirstPanel();
  // Ends the run; the profile is written with the frame as usual.
  void ExitButtonPressed();
  void SelectCharacter1();
  void SelectCharacter2();
  void SelectCharacter3();
  void LoadScene1();
  void LoadScene2();
  void LoadScene3();
  void LoadScene4();
  void LoadScene5();
  void CloseVideo();
  engine::Routine EnableSound();

  static void DescribeFields(engine::Fields<MenuManager>& f);

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void SelectCharacter(int characterNo);
  // Only the first load asked for counts: a double click or a second finger
  // would load the next scene twice, the second time with another choice.
  bool StartLeaving();
  void LoadFirstLevel();
  engine::Routine CloseVideoLater();

  bool leaving_ = false;
};

}  // namespace game
