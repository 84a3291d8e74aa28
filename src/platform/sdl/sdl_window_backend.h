#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include <SDL.h>

#include "platform/backend.h"
#include "platform/sdl/sdl_input.h"

namespace engine {

class DrawContext;

// A resizable, high-DPI window. The world is drawn at the logical screen size
// and SDL scales it to the renderer's output size with letterboxing; F11 and
// Alt+Enter switch desktop fullscreen. Frame time is measured on the
// performance counter.
class SdlWindowBackend final : public Backend {
 public:
  // Null, with one warning line, when there is no display or no renderer; the
  // caller then runs headless. `userDataFolder` may hold the player's own pad
  // mappings (gamecontrollerdb.txt).
  static std::unique_ptr<SdlWindowBackend> Create(bool fullscreen, const std::filesystem::path& userDataFolder = {});
  ~SdlWindowBackend() override;

  bool PumpEvents() override;
  float FrameSeconds() override;
  void Present() override;
  // Draws the current frame again into the back buffer and reads it.
  bool SaveScreenshot(const std::filesystem::path& file) override;

 private:
  SdlWindowBackend(SDL_Window* window, SDL_Renderer* renderer, const std::filesystem::path& userDataFolder);
  void ToggleFullscreen();

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  std::unique_ptr<DrawContext> context_;
  SdlInput input_;
  std::uint64_t lastCounter_;
};

}  // namespace engine
