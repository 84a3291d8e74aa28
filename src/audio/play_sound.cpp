/*
 * Forwards a parameterless call to SoundController with the component's preset, after an optional
 * visibility test. Visibility is read at the moment of the call, so a renderer that appears later
 * does not bring back a skipped sound.
 */
#include "audio/play_sound.h"

#include "audio/sound_controller.h"
#include "platform/log.h"
#include "platform/resources/type_registry.h"

namespace game {

void PlaySound::OnCreate() {
  if (PlayIfRendererIsVisible && !Renderer) engine::Log::Error("Renderer is null", this);
}

void PlaySound::PlaySoundNow() {
  if (!PlayIfRendererIsVisible || (Renderer && Renderer->IsVisible())) SoundController::PlaySound(&ClipPresset);
}

void PlaySound::DescribeFields(engine::Fields<PlaySound>& f) {
  // EventFunction publishes PlaySoundNow under a text name, so renaming that string breaks data
  // that refers to it.
  f.Add("ClipPresset", &PlaySound::ClipPresset)
      .Add("PlayIfRendererIsVisible", &PlaySound::PlayIfRendererIsVisible)
      .Add("Renderer", &PlaySound::Renderer)
      .ShowIf(engine::ShowInInspectorCondition("PlayIfRendererIsVisible"))
      .EventFunction("PlaySoundNow", &PlaySound::PlaySoundNow);
}

namespace {
[[maybe_unused]] const bool registered = engine::RegisterComponent<PlaySound>("PlaySound");
}

}  // namespace game
