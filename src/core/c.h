#pragma once

namespace game {

// Texts shared with stored profiles and with the animation assets; each one is
// a contract with data written by earlier runs or by designers.
struct C {
  // Profile key parts.
  static constexpr const char* InputTypeKey = "InputType";
  static constexpr const char* SoundVolumeKey = "SoundVolume";
  static constexpr const char* MusicVolumeKey = "MusicVolume";
  static constexpr const char* LevelCompletedKey = "_Completed";
  static constexpr const char* KeyBoardKey = "KeyBoadrd_";
  static constexpr const char* GamePadKey = "GamePad_";
  // Written by the character select menu, counted from 1; read straight from the store.
  static constexpr const char* CharacterNoKey = "CharacterNo";

  // Animation parameters.
  static constexpr const char* InAir = "InAir";
  static constexpr const char* Jump = "Jump";
  static constexpr const char* IsMove = "IsMove";
  static constexpr const char* MoveSpeed = "MoveSpeed";
  static constexpr const char* IsDead = "IsDead";
  static constexpr const char* Shot = "Shot";
  static constexpr const char* Reload = "Reload";
  static constexpr const char* Animation = "Animation";
  static constexpr const char* StartAnimation = "StartAnimation";
  static constexpr const char* OpenDoorAnimation = "OpenDoor";
};

}  // namespace game
