#include "platform/sdl/sdl_window_backend.h"

#include <chrono>
#include <thread>

#include <SDL_image.h>

#include "platform/log.h"
#include "platform/render/draw_context.h"
#include "platform/render/render_system.h"
#include "platform/render/screen.h"
#include "platform/store/key_value_store.h"

namespace engine {

namespace {
// Below half the logical size the HUD and menus stop being readable.
constexpr int kMinimumWidth = kLogicalScreenSize.x / 2;
constexpr int kMinimumHeight = kLogicalScreenSize.y / 2;
// When the display does not say.
constexpr int kAssumedRefreshRate = 60;

bool IsFullscreenKey(const SDL_KeyboardEvent& key) {
  if (key.repeat) return false;
  return key.keysym.sym == SDLK_F11 || (key.keysym.sym == SDLK_RETURN && (key.keysym.mod & KMOD_ALT));
}

// SDL reads the window class when its video subsystem starts, and otherwise
// takes the program's file name, which differs between the build and an install.
void SetApplicationId(const std::string& appId) {
  if (appId.empty()) return;
  SDL_setenv("SDL_VIDEO_X11_WMCLASS", appId.c_str(), 0);
  SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", appId.c_str(), 0);
}

void SetIcon(SDL_Window* window, const std::filesystem::path& icon) {
  if (icon.empty()) return;
  SDL_Surface* picture = IMG_Load(icon.string().c_str());
  if (!picture) {
    Log::Warning("Cannot load the window icon " + icon.string() + ": " + SDL_GetError());
    return;
  }
  SDL_SetWindowIcon(window, picture);
  SDL_FreeSurface(picture);
}

double RefreshSeconds(SDL_Window* window) {
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(window);
  const bool known = display >= 0 && SDL_GetDesktopDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0;
  return 1.0 / (known ? mode.refresh_rate : kAssumedRefreshRate);
}

double ClockSeconds() {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

bool VsyncClaimed(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
}
}  // namespace

std::unique_ptr<SdlWindowBackend> SdlWindowBackend::Create(const WindowSettings& settings) {
  SetApplicationId(settings.appId);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Warning(std::string("No display (") + SDL_GetError() + "): running headless");
    return nullptr;
  }
  // Without a display SDL settles for a driver that shows nothing; a window
  // nobody can see or close is worse than the headless run. Asking for such a
  // driver by name still gets it.
  const std::string driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
    Log::Warning("No display (only the " + driver + " video driver): running headless");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
  SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        kLogicalScreenSize.x, kLogicalScreenSize.y, flags);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    Log::Warning(std::string("Cannot open a window (") + SDL_GetError() + "): running headless");
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window, kMinimumWidth, kMinimumHeight);
  SetIcon(window, settings.icon);
  return std::unique_ptr<SdlWindowBackend>(new SdlWindowBackend(window, renderer, settings));
}

SdlWindowBackend::SdlWindowBackend(SDL_Window* window, SDL_Renderer* renderer, const WindowSettings& settings)
    : window_(window),
      renderer_(renderer),
      fullscreenThisRun_(settings.fullscreen),
      lastCounter_(SDL_GetPerformanceCounter()),
      pacer_(RefreshSeconds(window), VsyncClaimed(renderer)) {
  // SDL scales from the logical size to the renderer's output size, which is
  // in real pixels on high-DPI screens, and keeps the aspect with black bars.
  SDL_RenderSetLogicalSize(renderer_, kLogicalScreenSize.x, kLogicalScreenSize.y);
  context_ = std::make_unique<DrawContext>(renderer_);
  input_.Open(settings.userDataFolder);
  input_.SetScreenSize(kLogicalScreenSize.x, kLogicalScreenSize.y);
}

SdlWindowBackend::~SdlWindowBackend() {
  // Closing goes from the users to what they use: the pads and the drawing context first, then
  // renderer, window and video subsystem.
  input_.Close();
  context_.reset();  // its textures belong to the renderer
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindowBackend::Show(const KeyValueStore& profile) {
  shown_ = true;
  const bool fullscreen = fullscreenThisRun_.value_or(profile.GetInt(kFullscreenKey, 0) != 0);
  if (fullscreen) SetFullscreen(true);
  SDL_ShowWindow(window_);
}

bool SdlWindowBackend::SetFullscreen(bool fullscreen) {
  if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) return true;
  Log::Warning(std::string("Cannot switch fullscreen: ") + SDL_GetError());
  return false;
}

void SdlWindowBackend::ToggleFullscreen(KeyValueStore& profile) {
  const bool fullscreen = !(SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP);
  if (SetFullscreen(fullscreen)) profile.SetInt(kFullscreenKey, fullscreen ? 1 : 0);
}

bool SdlWindowBackend::PumpEvents(Input& input, KeyValueStore& profile) {
  if (!shown_) Show(profile);
  bool open = true;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    input_.Handle(event, input);
    if (event.type == SDL_QUIT) open = false;
    if (event.type == SDL_KEYDOWN && IsFullscreenKey(event.key)) ToggleFullscreen(profile);
  }
  input_.ApplyCursor(input);
  return open;
}

float SdlWindowBackend::FrameSeconds() {
  const std::uint64_t now = SDL_GetPerformanceCounter();
  // The first call measures from the constructor, later ones from the previous call, so a second
  // call within a frame would split that frame's time.
  const double seconds = static_cast<double>(now - lastCounter_) / static_cast<double>(SDL_GetPerformanceFrequency());
  lastCounter_ = now;
  return static_cast<float>(seconds);
}

void SdlWindowBackend::Present(RenderSystem& frame) {
  frame.Draw(*context_);
  SDL_RenderPresent(renderer_);
  PaceFrame();
}

void SdlWindowBackend::PaceFrame() {
  // A minimised window's presents often return at once, vsync or not.
  const bool hidden = SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED);
  const double delay = pacer_.DelayAfterPresent(ClockSeconds(), hidden);
  if (delay > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(delay));
}

bool SdlWindowBackend::SaveScreenshot(RenderSystem& frame, const std::filesystem::path& file) {
  frame.Draw(*context_);
  // The letterboxed picture in real pixels: the viewport is in logical units.
  SDL_Rect viewport;
  float scaleX = 1.0f;
  float scaleY = 1.0f;
  SDL_RenderGetViewport(renderer_, &viewport);
  SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
  const int width = static_cast<int>(static_cast<float>(viewport.w) * scaleX);
  const int height = static_cast<int>(static_cast<float>(viewport.h) * scaleY);
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  const bool written =
      shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0 &&
      IMG_SavePNG(shot, file.string().c_str()) == 0;
  if (!written) Log::Error("Cannot write the screenshot " + file.string() + ": " + SDL_GetError());
  SDL_FreeSurface(shot);
  return written;
}

}  // namespace engine
