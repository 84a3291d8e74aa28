/*
 * Links the volume sliders and the key binding button to the player profile. Init restores the
 * stored volumes and then listens to the sliders, whose changes go to the profile first and to the
 * sound controller after. It also follows the profile's input type, a subscription that must end
 * before the window does.
 */
#include "menus/settings_window.h"

#include "audio/sound_controller.h"
#include "control/key_binding.h"
#include "core/extensions.h"
#include "core/player_profile.h"
#include "menus/main_menu_ui.h"
#include "menus/window_clicks.h"
#include "platform/objects/game_object.h"
#include "platform/resources/type_registry.h"
#include "platform/ui/controls.h"

namespace game {

void SettingsWindow::Init() {
  OnClick(KeyBindingButton.Get(), this, &SettingsWindow::OnKeyBinding);
  BaseWindow::Init();
  // The callback holds a bare pointer to this window, so the token is kept to unsubscribe with.
  inputTypeSubscription_ =
      PlayerProfile::OnSetInputType().Subscribe([this](InputType type) { UpdateKeyBindingButtonState(type); });
  subscribed_ = true;
  // Sets the button for the current type at once, without waiting for a change.
  UpdateKeyBindingButtonState(PlayerProfile::GetInputType());
  // The stored volumes first, the listeners after: restoring them writes nothing back.
  RestoreVolume(SoundSlider.Get(), PlayerProfile::SoundVolume(), &SettingsWindow::OnSoundValueChanged);
  RestoreVolume(MusicSlider.Get(), PlayerProfile::MusicVolume(), &SettingsWindow::OnMusicValueChanged);
}

void SettingsWindow::RestoreVolume(engine::Slider* slider, float storedVolume,
                                   void (SettingsWindow::*onChanged)(float)) {
  if (!slider) return;
  slider->SetValue(storedVolume);
  // The slider may outlive the window, so the listener holds a Ref and does nothing once the
  // window is gone.
  slider->onValueChanged.Subscribe([window = engine::Ref<SettingsWindow>(this), onChanged](float value) {
    if (SettingsWindow* live = window.Get()) (live->*onChanged)(value);
  });
}

void SettingsWindow::OnDestroy() { StopFollowingInputType(); }

// A window that was never shown is removed with its scene without its destroyed
// hook, so the destructor lets go of the profile's event too.
SettingsWindow::~SettingsWindow() { StopFollowingInputType(); }

// Can run twice, from OnDestroy and then from the destructor; the flag makes the second call do
// nothing. It also covers a window whose Init never ran, as a token of 0 is not treated as meaning
// none.
void SettingsWindow::StopFollowingInputType() {
  if (subscribed_) PlayerProfile::OnSetInputType().Unsubscribe(inputTypeSubscription_);
  subscribed_ = false;
}

void SettingsWindow::UpdateKeyBindingButtonState(InputType inputType) {
  Extensions::SetActive(KeyBindingButton.Get(), inputType != InputType::TouchScreen);
}

void SettingsWindow::OnKeyBinding() {
  if (MainMenuUI* menu = MainMenu.Get())
    if (KeyBinding* keys = menu->KeyBindingWindow()) keys->SelectWindow();
}

// UpdateVolume is handed no value, so the profile has to be written before the call. Without a
// sound controller the volume is still stored.
void SettingsWindow::OnSoundValueChanged(float newValue) {
  PlayerProfile::SetSoundVolume(newValue);
  if (SoundController* sound = SoundController::Instance()) sound->UpdateVolume();
}

void SettingsWindow::OnMusicValueChanged(float newValue) {
  PlayerProfile::SetMusicVolume(newValue);
  if (SoundController* sound = SoundController::Instance()) sound->UpdateVolume();
}

// Starts keyboard and pad on the sound slider, as the key binding button may be hidden.
void SettingsWindow::OnEnableNextFrame() { Extensions::SetSelectedObject(SoundSlider.Get()); }

void SettingsWindow::DescribeFields(engine::Fields<SettingsWindow>& f) {
  f.Add("SoundSlider", &SettingsWindow::SoundSlider)
      .Add("MusicSlider", &SettingsWindow::MusicSlider)
      .Add("KeyBindingButton", &SettingsWindow::KeyBindingButton);
}

namespace {
[[maybe_unused]] const bool registered = engine::RegisterComponent<SettingsWindow, BaseWindow>("SettingsWindow");
}

}  // namespace game
