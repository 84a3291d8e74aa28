#pragma once

#include <string>

#include "core/input_type.h"
#include "platform/event.h"

namespace game {

// The player's choices, typed, over the runtime's key-value store. The store
// writes itself; nothing here asks it to save.
class PlayerProfile {
 public:
  static InputType GetInputType();
  // Stores the number, then tells every OnSetInputType handler.
  static void SetInputType(InputType type);
  static engine::Event<InputType>& OnSetInputType();

  static float SoundVolume();
  static void SetSoundVolume(float volume);
  static float MusicVolume();
  static void SetMusicVolume(float volume);

  static bool GetLevelIsCompleted(const std::string& sceneName);
  static void SetLevelIsCompleted(const std::string& sceneName, bool completed = true);

  // Key codes as stored integers; `defaultKey` when nothing is stored.
  static int GetKeyBoard(ActionKey actionKey, int defaultKey);
  static void SetKeyBoard(ActionKey actionKey, int newKey);
  static int GetGamePad(ActionKey actionKey, int defaultKey);
  static void SetGamePad(ActionKey actionKey, int newKey);
};

}  // namespace game
