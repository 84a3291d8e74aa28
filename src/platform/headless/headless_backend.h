#pragma once

#include "platform/backend.h"

namespace engine {

// No window, no sound device: frames run as fast as they can, each counting as
// exactly 1/60 s, so runs are repeatable.
class HeadlessBackend final : public Backend {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60.0f;

  bool PumpEvents() override { return true; }
  float FrameSeconds() override { return kFrameSeconds; }
  void Present() override {}
};

}  // namespace engine
