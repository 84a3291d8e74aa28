#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <SDL.h>

#include "platform/backend.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/sdl_input.h"

namespace engine {

class DrawContext;

// What the desktop knows the window by.
struct WindowSettings {
  std::string title;
  // The window class (X11) and application id (Wayland) that tie the window to
  // its desktop entry; a class already set in the environment wins.
  std::string appId;
  // A PNG; without one the window keeps the desktop's default icon.
  std::filesystem::path icon;
  // Desktop fullscreen or a window for this run; unset, the profile's
  // kFullscreenKey decides.
  std::optional<bool> fullscreen;
  // May hold the player's own pad mappings (gamecontrollerdb.txt).
  std::filesystem::path userDataFolder;
};

// A resizable, high-DPI window. The world is drawn at the logical screen size
// and SDL scales it to the renderer's output size with letterboxing; F11 and
// Alt+Enter switch desktop fullscreen, and the choice is kept in the profile.
// Frame time is measured on the performance counter; frames are held to the
// display's refresh rate when presenting does not wait for it.
class SdlWindowBackend final : public Backend {
 public:
  // The profile key of the fullscreen choice: 1 fullscreen, 0 a window.
  static constexpr const char* kFullscreenKey = "Fullscreen";

  // Null, with one warning line, when there is no display or no renderer; the
  // caller then runs headless.
  static std::unique_ptr<SdlWindowBackend> Create(const WindowSettings& settings);
  ~SdlWindowBackend() override;

  bool PumpEvents(Input& input, KeyValueStore& profile) override;
  float FrameSeconds() override;
  void Present(RenderSystem& frame) override;
  // Draws the current frame again into the back buffer and reads it.
  bool SaveScreenshot(RenderSystem& frame, const std::filesystem::path& file) override;

 private:
  SdlWindowBackend(SDL_Window* window, SDL_Renderer* renderer, const WindowSettings& settings);
  // The window stays hidden until the profile can say how to show it, so a
  // fullscreen player never sees it open as a window first.
  void Show(const KeyValueStore& profile);
  bool SetFullscreen(bool fullscreen);
  void ToggleFullscreen(KeyValueStore& profile);
  void PaceFrame();

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  std::unique_ptr<DrawContext> context_;
  SdlInput input_;
  std::optional<bool> fullscreenThisRun_;
  bool shown_ = false;
  std::uint64_t lastCounter_;
  FramePacer pacer_;
};

}  // namespace engine
