/*
 * Adds sounds, polled press flags and extra events to the engine's button. Each pointer or focus
 * override raises its own event, updates flags or plays a sound, and then passes control to the
 * base button. Sounds go through Chosen, which picks the preset by SoundType, and a null preset
 * means silence all the way down to Play.
 */
#include "menus/custom_button.h"

#include "audio/sound_controller.h"
#include "core/b.h"
#include "core/sound_settings.h"
#include "platform/objects/game_object.h"
#include "platform/resources/type_registry.h"

namespace game {
namespace {

// A preset without a clip is no sound: nothing is asked of the sound controller.
const AudioClipPreset* Audible(const AudioClipPreset* preset) { return preset && preset->Clip ? preset : nullptr; }

void Play(const AudioClipPreset* preset) {
  if (preset) SoundController::PlaySound(preset);
}

}  // namespace

CustomButton::CustomButton() {
  onClick.Subscribe([this] { OnClick(); });
}

// The shared preset comes in as a pointer to a getter, so it is called only for Standart and only
// when the settings exist. The own preset is used only for Custom, with no fall back to the shared
// one when its clip is missing.
const AudioClipPreset* CustomButton::Chosen(GlobalPreset global, const AudioClipPreset& own) const {
  switch (SoundType) {
    case game::SoundType::Standart: {
      const GameBalance::SoundSettings* sound = B::Sound();
      return Audible(sound ? &(sound->*global)() : nullptr);
    }
    case game::SoundType::Custom:
      return Audible(&own);
    case game::SoundType::None:
      break;
  }
  return nullptr;
}

const AudioClipPreset* CustomButton::GetOnHighlightSound() const {
  return Chosen(&GameBalance::SoundSettings::ButtonOnHighlightSound, OnHighlightSound);
}

const AudioClipPreset* CustomButton::GetOnClickSound() const {
  return Chosen(&GameBalance::SoundSettings::ButtonOnClickSound, OnClickSound);
}

void CustomButton::OnClick() {
  Play(GetOnClickSound());
  pressed_ = false;
}

// Focus and pointer entry both end here, so either one plays the highlight sound.
void CustomButton::OnHighlight() {
  Play(GetOnHighlightSound());
  OnHighlightAction.Invoke();
}

void CustomButton::OnSelect() {
  OnSelectAction.Invoke(&GetGameObject());
  OnHighlight();
  Button::OnSelect();
}

void CustomButton::OnPointerEnter(const engine::PointerEvent& event) {
  OnPointerEnterAction.Invoke();
  OnHighlight();
  Button::OnPointerEnter(event);
}

// For a press in frame 10 released in frame 12, Pressed holds from the press to the release,
// ButtonDown is true only in frame 10 and ButtonUp only in frame 12. A press and release within
// one frame leave both of those true and Pressed false.
void CustomButton::OnPointerDown(const engine::PointerEvent& event) {
  OnDown.Invoke();
  pressed_ = buttonDown_ = true;
  Button::OnPointerDown(event);
}

void CustomButton::OnPointerUp(const engine::PointerEvent& event) {
  OnUp.Invoke();
  buttonUp_ = true;
  pressed_ = false;
  Button::OnPointerUp(event);
}

void CustomButton::OnLateUpdate() { buttonDown_ = buttonUp_ = false; }

void CustomButton::OnDisable() {
  pressed_ = buttonDown_ = buttonUp_ = false;
  Button::OnDisable();
}

void CustomButton::DescribeFields(engine::Fields<CustomButton>& f) {
  f.Add("SoundType", &CustomButton::SoundType)
      .Add("OnHighlightSound", &CustomButton::OnHighlightSound)
      .Add("OnClickSound", &CustomButton::OnClickSound);
}

namespace {
// The && evaluates left to right, so the enum's names are registered before the component that has
// a field of that type.
[[maybe_unused]] const bool registered =
    engine::RegisterEnum<SoundType>(
        {{"Standart", SoundType::Standart}, {"Custom", SoundType::Custom}, {"None", SoundType::None}}) &&
    engine::RegisterComponent<CustomButton, engine::Button>("CustomButton");
}

}  // namespace game
