#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include <SDL.h>
#include <glm/glm.hpp>

#include "platform/input/input.h"

namespace engine {

// Turns SDL events into Input events. The window back end owns one, calls
// Open after SDL_Init, SetScreenSize whenever the window's logical size is
// known or changes, Handle for every event its PumpEvents polls, ApplyCursor
// once a frame, and Close (or the destructor) before SDL_Quit.
//
// Pads are SDL game controllers, so every pad has the same layout: buttons by
// position (the south button is JoystickButton0 on every brand), y axes up.
class SdlInput {
 public:
  SdlInput() = default;
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  // Starts the game-controller subsystem; pads already plugged in then arrive
  // as SDL_CONTROLLERDEVICEADDED events. False (and a warning) when it cannot start.
  // Pads SDL does not know get their layout from a gamecontrollerdb.txt in
  // `userDataFolder` when there is one, and from SDL's own environment
  // variable SDL_GAMECONTROLLERCONFIG, which SDL reads as it starts.
  bool Open(const std::filesystem::path& userDataFolder = {});
  void Close();

  // The window's logical size in pixels: the flip to a bottom-left origin and
  // the scale of touch coordinates need it.
  void SetScreenSize(int width, int height);
  void Handle(const SDL_Event& event, Input& input);
  // Shows or hides the system cursor when the game's wish changed.
  void ApplyCursor(const Input& input);

 private:
  void LoadMappings(const std::filesystem::path& userDataFolder);
  void AddController(int deviceIndex);
  void RemoveController(SDL_JoystickID id, Input& input);
  glm::vec2 FromWindow(int x, int y) const;
  glm::vec2 FromNormalised(float x, float y) const;

  int width_ = 0;
  int height_ = 0;
  bool open_ = false;
  std::vector<SDL_GameController*> controllers_;
  std::optional<bool> cursorShown_;
};

}  // namespace engine
