/*
 * Renders frames without a window: SDL's software renderer writes into a memory surface, which
 * screenshots are saved from. Present starts a new frame and, in EveryFrame mode, draws it at
 * once; otherwise SaveScreenshot triggers the drawing. Both go through Draw, which frameDrawn_
 * limits to one pass per Present.
 */
#include "platform/headless/headless_backend.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/log.h"
#include "platform/render/draw_context.h"
#include "platform/render/render_system.h"
#include "platform/render/screen.h"

namespace engine {

HeadlessBackend::HeadlessBackend(Drawing drawing) : drawing_(drawing) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, kLogicalScreenSize.x, kLogicalScreenSize.y, 32, SDL_PIXELFORMAT_RGBA32);
  renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
  if (!renderer_) {
    Log::Warning(std::string("Headless rendering is off: ") + SDL_GetError());
    return;
  }
  context_ = std::make_unique<DrawContext>(renderer_);
}

HeadlessBackend::~HeadlessBackend() {
  context_.reset();  // its textures belong to the renderer
  // The renderer draws into surface_, so it goes before the surface it targets.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void HeadlessBackend::Present(RenderSystem& frame) {
  frameDrawn_ = false;
  if (drawing_ == Drawing::EveryFrame) Draw(frame);
}

void HeadlessBackend::Draw(RenderSystem& frame) {
  // Without a context, Present does nothing visible and the run continues undrawn.
  if (!context_ || frameDrawn_) return;
  frame.Draw(*context_);
  SDL_RenderPresent(renderer_);
  frameDrawn_ = true;
}

bool HeadlessBackend::SaveScreenshot(RenderSystem& frame, const std::filesystem::path& file) {
  Draw(frame);
  if (!surface_ || IMG_SavePNG(surface_, file.string().c_str()) != 0) {
    Log::Error("Cannot write the screenshot " + file.string() + ": " + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
