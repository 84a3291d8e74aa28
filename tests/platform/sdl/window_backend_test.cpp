// The window back end on SDL's dummy video driver: the profile it is handed
// decides how the window first shows, and the fullscreen key stores the
// player's choice back into that profile.
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/input/input_test_support.h"
#include "platform/sdl/sdl_window_backend.h"
#include "platform/store/key_value_store.h"

namespace {

using engine::SdlWindowBackend;

// Selects SDL's dummy driver before a test body creates its window, since SDL reads the variable
// when its video starts. The destructor puts the environment back for whatever runs next in this
// process.
class WindowBackendTest : public ::testing::Test {
 protected:
  WindowBackendTest() {
    // Copied into a string because the pointer from getenv may no longer be valid after setenv.
    if (const char* driver = std::getenv("SDL_VIDEODRIVER")) previousDriver_ = driver;
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  }
  ~WindowBackendTest() override {
    if (previousDriver_)
      ::setenv("SDL_VIDEODRIVER", previousDriver_->c_str(), 1);
    else
      ::unsetenv("SDL_VIDEODRIVER");
  }

  // Only queues the key press; nothing reacts until the next PumpEvents. A failed ASSERT leaves
  // this helper, not the test that called it.
  static void PressFullscreenKey() {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_F11;
    event.key.keysym.scancode = SDL_SCANCODE_F11;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
  }

  engine::Input input_{test::GameAxes()};
  engine::KeyValueStore profile_ = engine::KeyValueStore::InMemory();

 private:
  std::optional<std::string> previousDriver_;
};

TEST_F(WindowBackendTest, TheFullscreenKeyTurnsFromHowTheProfileOrTheRunShowedTheWindow) {
  // The key stores the opposite of how the window is shown, not of what was stored. In the third
  // case 1 is stored but this run is windowed, so the key turns to fullscreen and stores 1 again.
  const struct Case {
    const char* name;
    std::optional<int> stored;
    std::optional<bool> thisRun;
    int storedAfterTheKey;
  } cases[] = {
      {"nothing stored: a window", std::nullopt, std::nullopt, 1},
      {"stored fullscreen", 1, std::nullopt, 0},
      {"stored fullscreen, windowed for this run", 1, false, 1},
      {"stored window, fullscreen for this run", 0, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one profile and each key press writes to it, so the starting value is set or
    // removed anew.
    if (c.stored)
      profile_.SetInt(SdlWindowBackend::kFullscreenKey, *c.stored);
    else
      profile_.DeleteKey(SdlWindowBackend::kFullscreenKey);
    engine::WindowSettings settings;
    settings.fullscreen = c.thisRun;
    std::unique_ptr<SdlWindowBackend> window = SdlWindowBackend::Create(settings);
    ASSERT_NE(window, nullptr);
    // Create is not given the profile, so this first pump is where the window can take up the
    // stored choice. It has to come before the key.
    ASSERT_TRUE(window->PumpEvents(input_, profile_));
    PressFullscreenKey();
    ASSERT_TRUE(window->PumpEvents(input_, profile_));
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(profile_.GetInt(SdlWindowBackend::kFullscreenKey, -1), c.storedAfterTheKey);
  }
}

}  // namespace
