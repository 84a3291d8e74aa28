#pragma once

#include <cstdint>

#include "core/audio_clip_preset.h"
#include "platform/event.h"
#include "platform/resources/fields_fwd.h"
#include "platform/ui/controls.h"

namespace engine {
class GameObject;
}

namespace game::GameBalance {
class SoundSettings;
}

namespace game {

// Where a button's interface sounds come from.
enum class SoundType : std::int32_t { Standart = 0, Custom = 1, None = 2 };

// The game's button: the engine's button with interface sounds on highlight and
// click, press flags that game code polls every frame (the on-screen touch
// controls are built on them) and events for focus, pointer entry, highlight,
// press and release.
//   {"type": "CustomButton", "targetGraphic": "#self", "SoundType": "Custom",
//    "OnClickSound": {"Clip": "sounds/button_click.wav"}}
class CustomButton : public engine::Button {
 public:
  // The click sound is subscribed first, so it plays before the handlers that
  // menus add to onClick.
  CustomButton();

  game::SoundType SoundType = game::SoundType::Standart;
  AudioClipPreset OnHighlightSound;
  AudioClipPreset OnClickSound;

  engine::Event<> OnDown;
  engine::Event<> OnUp;
  engine::Event<engine::GameObject*> OnSelectAction;
  engine::Event<> OnPointerEnterAction;
  engine::Event<> OnHighlightAction;

  // A pointer holds the button down.
  bool Pressed() const { return pressed_; }
  // A pointer went down on it in this frame; cleared after the frame's updates.
  bool ButtonDown() const { return buttonDown_; }
  // The pointer that held it let go in this frame; cleared after the frame's updates.
  bool ButtonUp() const { return buttonUp_; }
  bool SoundIsCustom() const { return SoundType == game::SoundType::Custom; }

  // Every click the base button reports, pointer or submit key.
  void OnClick();

  void OnSelect() override;
  void OnPointerEnter(const engine::PointerEvent& event) override;
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;

  static void DescribeFields(engine::Fields<CustomButton>& f);

 protected:
  void OnLateUpdate() override;
  // A hidden button holds nothing down.
  void OnDisable() override;

 private:
  using GlobalPreset = const AudioClipPreset& (GameBalance::SoundSettings::*)() const;
  // The preset the sound type chooses; nullptr for no sound.
  const AudioClipPreset* Chosen(GlobalPreset global, const AudioClipPreset& own) const;
  const AudioClipPreset* GetOnHighlightSound() const;
  const AudioClipPreset* GetOnClickSound() const;
  void OnHighlight();

  bool pressed_ = false;
  bool buttonDown_ = false;
  bool buttonUp_ = false;
};

}  // namespace game
