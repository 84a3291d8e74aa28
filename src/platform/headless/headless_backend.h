#pragma once

#include <memory>

#include "platform/backend.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class DrawContext;

// No window, no sound device: frames run as fast as they can, each counting as
// exactly 1/60 s, so runs are repeatable. Frames are drawn by SDL's software
// renderer into a surface of the logical screen size, so that a frame can be
// kept as a screenshot and tests can read its pixels. Software drawing is slow,
// so a run that only wants the last picture draws it on demand.
class HeadlessBackend final : public Backend {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60.0f;
  enum class Drawing { EveryFrame, OnDemand };

  explicit HeadlessBackend(Drawing drawing = Drawing::EveryFrame);
  ~HeadlessBackend() override;

  bool PumpEvents(Input&, KeyValueStore&) override { return true; }
  float FrameSeconds() override { return kFrameSeconds; }
  void Present(RenderSystem& frame) override;
  bool SaveScreenshot(RenderSystem& frame, const std::filesystem::path& file) override;

  // The last frame, RGBA; null when the surface could not be made.
  const SDL_Surface* Frame() const { return surface_; }

 private:
  void Draw(RenderSystem& frame);

  Drawing drawing_;
  bool frameDrawn_ = false;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<DrawContext> context_;
};

}  // namespace engine
