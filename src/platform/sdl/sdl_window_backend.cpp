/*
 * Owns the SDL video subsystem, one window and its renderer, and drives them once a frame. Create
 * does the steps that may fail and cleans up after them, so the constructor receives a working
 * window and renderer. PumpEvents passes polled events through input_ to the current Runtime's
 * Input, while Present and SaveScreenshot draw that Runtime's render system through context_; a
 * Runtime must therefore be current before they are called. Renderer and input share the logical
 * screen size, which keeps pointer positions and drawing in the same units.
 */
#include "platform/sdl/sdl_window_backend.h"

#include <SDL_image.h>

#include "platform/log.h"
#include "platform/render/draw_context.h"
#include "platform/render/screen.h"
#include "platform/runtime.h"

namespace engine {

namespace {
// Key repeats are refused because a held key would otherwise flip the window in and out of
// fullscreen. Either Alt key counts, since KMOD_ALT covers both.
bool IsFullscreenKey(const SDL_KeyboardEvent& key) {
  if (key.repeat) return false;
  return key.keysym.sym == SDLK_F11 || (key.keysym.sym == SDLK_RETURN && (key.keysym.mod & KMOD_ALT));
}
}  // namespace

std::unique_ptr<SdlWindowBackend> SdlWindowBackend::Create(bool fullscreen, const std::filesystem::path& userDataFolder) {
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
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window = SDL_CreateWindow("Side-view action", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        kLogicalScreenSize.x, kLogicalScreenSize.y, flags);
  // Tries a hardware renderer with vsync, then SDL's software renderer. A failed window leaves the
  // renderer null too, so the one check below covers both failures.
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    Log::Warning(std::string("Cannot open a window (") + SDL_GetError() + "): running headless");
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  return std::unique_ptr<SdlWindowBackend>(new SdlWindowBackend(window, renderer, userDataFolder));
}

SdlWindowBackend::SdlWindowBackend(SDL_Window* window, SDL_Renderer* renderer, const std::filesystem::path& userDataFolder)
    : window_(window), renderer_(renderer), lastCounter_(SDL_GetPerformanceCounter()) {
  // SDL scales from the logical size to the renderer's output size, which is
  // in real pixels on high-DPI screens, and keeps the aspect with black bars.
  SDL_RenderSetLogicalSize(renderer_, kLogicalScreenSize.x, kLogicalScreenSize.y);
  context_ = std::make_unique<DrawContext>(renderer_);
  // The result is not used: when the pads cannot start, the window still opens and takes its other
  // input.
  input_.Open(userDataFolder);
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

void SdlWindowBackend::ToggleFullscreen() {
  const bool fullscreen = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
    Log::Warning(std::string("Cannot switch fullscreen: ") + SDL_GetError());
}

bool SdlWindowBackend::PumpEvents() {
  Input& input = Runtime::Current().GetInput();
  bool open = true;
  SDL_Event event;
  // The queue is drained even after SDL_QUIT, so input that arrived in the same frame still
  // reaches Input. Handle sees the fullscreen keys as well.
  while (SDL_PollEvent(&event)) {
    input_.Handle(event, input);
    if (event.type == SDL_QUIT) open = false;
    if (event.type == SDL_KEYDOWN && IsFullscreenKey(event.key)) ToggleFullscreen();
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

void SdlWindowBackend::Present() {
  Runtime::Current().GetRenderSystem().Draw(*context_);
  SDL_RenderPresent(renderer_);
}

bool SdlWindowBackend::SaveScreenshot(const std::filesystem::path& file) {
  // SDL does not keep the back buffer's contents after a present, so the frame has to be drawn
  // again before its pixels are read.
  Runtime::Current().GetRenderSystem().Draw(*context_);
  // The letterboxed picture in real pixels: the viewport is in logical units.
  SDL_Rect viewport;
  float scaleX = 1.0f;
  float scaleY = 1.0f;
  SDL_RenderGetViewport(renderer_, &viewport);
  SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
  // A viewport 640 units wide at scale 2 gives a picture 1280 pixels wide.
  const int width = static_cast<int>(static_cast<float>(viewport.w) * scaleX);
  const int height = static_cast<int>(static_cast<float>(viewport.h) * scaleY);
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  // The chain stops at the first failure, so a null surface is not dereferenced; SDL_FreeSurface
  // below accepts null.
  const bool written = shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0 &&
                       IMG_SavePNG(shot, file.string().c_str()) == 0;
  if (!written) Log::Error("Cannot write the screenshot " + file.string() + ": " + SDL_GetError());
  SDL_FreeSurface(shot);
  return written;
}

}  // namespace engine
