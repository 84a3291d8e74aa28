#pragma once

#include "core/input_type.h"
#include "menus/base_window.h"
#include "platform/event.h"

namespace engine {
class Button;
class Slider;
}  // namespace engine

namespace game {

// The sound and music volumes, stored and applied with every movement of their
// sliders, and the way to the key binding window, offered while the player
// uses keys or a pad (touch has nothing to bind).
//   {"type": "SettingsWindow", "MainMenu": "#menu", "SoundSlider": "#sound", "MusicSlider": "#music",
//    "KeyBindingButton": "#keys"}
class SettingsWindow : public BaseWindow {
 public:
  engine::Ref<engine::Slider> SoundSlider;
  engine::Ref<engine::Slider> MusicSlider;
  engine::Ref<engine::Button> KeyBindingButton;

  void Init() override;

  static void DescribeFields(engine::Fields<SettingsWindow>& f);

 protected:
  void OnEnableNextFrame() override;
  void OnDestroy() override;

 private:
  void RestoreVolume(engine::Slider* slider, float storedVolume, void (SettingsWindow::*onChanged)(float));
  void UpdateKeyBindingButtonState(InputType inputType);
  void OnKeyBinding();
  void OnSoundValueChanged(float newValue);
  void OnMusicValueChanged(float newValue);

  engine::Event<InputType>::Token inputTypeSubscription_ = 0;
  bool subscribed_ = false;
};

}  // namespace game
