// Runs the real program headless with --screenshot and reads the picture back.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/render/render_fixture.h"

namespace {

// GoogleTest builds a new fixture for each test, so a test starts with an empty folder and its
// pictures cannot be mistaken for those of another. The process id in the name keeps test programs
// that run at the same time apart.
class ScreenshotCommandLineTest : public ::testing::Test {
 protected:
  ScreenshotCommandLineTest()
      : folder_(std::filesystem::temp_directory_path() / ("screenshot_cli_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(folder_);
  }
  ~ScreenshotCommandLineTest() override { std::filesystem::remove_all(folder_); }

  // Hands one command line to the shell and returns the exit code. The arguments are pasted in
  // unquoted, so paths must hold no spaces or shell characters. Normal output is dropped, and the
  // error text goes to err.txt, which the next call overwrites.
  int Run(const std::string& arguments) {
    const std::string command = std::string(GAME_BINARY) +
                                " --headless --assets " GAME_FIXTURES_DIR "/assets --profile-dir " + folder_.string() +
                                " " + arguments + " >/dev/null 2>" + (folder_ / "err.txt").string();
    const int status = std::system(command.c_str());
    // std::system returns a wait status that packs the exit code with other bits, so it has to be
    // unpacked before a comparison with 2 can hold. If the shell itself ends by a signal the
    // result is -1, which matches no code expected here.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::filesystem::path folder_;
};

TEST_F(ScreenshotCommandLineTest, TheLastFrameIsWrittenAsAPngOfTheLogicalScreen) {
  const std::filesystem::path shot = folder_ / "out.png";
  ASSERT_EQ(Run("--scene render_basic --frames 3 --screenshot " + shot.string()), 0);
  SDL_Surface* picture = IMG_Load(shot.string().c_str());
  ASSERT_NE(picture, nullptr) << IMG_GetError();
  EXPECT_EQ(picture->w, 1280);
  EXPECT_EQ(picture->h, 720);
  SDL_FreeSurface(picture);
}

// The parent folders are not created by the test, so the write must fail. Exit code 2 tells this
// failure from success, which is 0.
TEST_F(ScreenshotCommandLineTest, AScreenshotThatCannotBeWrittenIsABadArgument) {
  EXPECT_EQ(Run("--scene render_basic --frames 1 --screenshot " + (folder_ / "no/such/folder/out.png").string()), 2);
}

// Bottom-left screen coordinates of the fixture menu: the "Play" button's body
// beside its label, and the label itself.
constexpr int kButtonX = 520, kButtonY = 400;
// Screen y grows upwards here, so bottom is the smaller number: the box covers x 590 to 690 and y
// 380 to 420.
constexpr int kLabelLeft = 590, kLabelRight = 690, kLabelBottom = 380, kLabelTop = 420;

// Looks at every second pixel in x and y, with right and top excluded, so the result counts
// samples, not pixels: the 100 by 40 label box gives 50 x 20 = 1000 of them.
int CountBrightPixels(const SDL_Surface& picture, int left, int right, int bottom, int top) {
  const test::RgbaPixels pixels(picture);
  int bright = 0;
  for (int y = bottom; y < top; y += 2)
    for (int x = left; x < right; x += 2) {
      const glm::ivec4 p = pixels.At(x, y);
      // The comparison adds 1 or 0. All three channels must pass 220, so a strong blue alone does
      // not count as text.
      bright += p.x > 220 && p.y > 220 && p.z > 220;
    }
  return bright;
}

TEST_F(ScreenshotCommandLineTest, AMenuDrawsLegibleTextAndAScriptedClickChangesTheButton) {
  const std::filesystem::path before = folder_ / "before.png";
  const std::filesystem::path after = folder_ / "after.png";
  const std::filesystem::path click = folder_ / "click.json";
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before the program reads it.
  std::ofstream(click)
      << R"([{"frame": 1, "mouse": [640, 400]}, {"frame": 2, "down": "Mouse0"}, {"frame": 3, "up": "Mouse0"}])";
  ASSERT_EQ(Run("--scene ui_demo --frames 5 --screenshot " + before.string()), 0);
  ASSERT_EQ(Run("--scene ui_demo --frames 5 --input " + click.string() + " --screenshot " + after.string()), 0);
  SDL_Surface* idle = IMG_Load(before.string().c_str());
  SDL_Surface* clicked = IMG_Load(after.string().c_str());
  ASSERT_TRUE(idle && clicked) << IMG_GetError();

  // White glyph strokes inside the label box, none beside it on the button.
  EXPECT_GT(CountBrightPixels(*idle, kLabelLeft, kLabelRight, kLabelBottom, kLabelTop), 40);
  // This strip, x 500 to 540, is as high as the label box; a count of 0 shows that the button's
  // own colour is not taken for text.
  EXPECT_EQ(CountBrightPixels(*idle, kButtonX - 20, kButtonX + 20, kLabelBottom, kLabelTop), 0);

  // Read 120 pixels left of the click at x 640 and clear of the label, so the two runs compare the
  // button's body and not a glyph.
  const glm::ivec4 normal = test::PixelAt(*idle, kButtonX, kButtonY);
  const glm::ivec4 highlighted = test::PixelAt(*clicked, kButtonX, kButtonY);
  EXPECT_GT(normal.z, normal.y);            // the blue button
  EXPECT_LT(highlighted.x, normal.x + 10);  // tinted green-blue under the pointer after the click
  // Colour distance without alpha: a change of 20 in each of the three channels gives about 34.6
  // and passes.
  EXPECT_GT(glm::length(glm::vec3(glm::ivec3(normal) - glm::ivec3(highlighted))), 30.0f);
  SDL_FreeSurface(idle);
  SDL_FreeSurface(clicked);
}

// Crate wood: warm and bright, unlike the night sky behind it.
int CountCratePixels(const SDL_Surface& picture, int left, int right, int bottom, int top) {
  const test::RgbaPixels pixels(picture);
  int wood = 0;
  for (int y = bottom; y < top; y += 2)
    for (int x = left; x < right; x += 2) {
      const glm::ivec4 p = pixels.At(x, y);
      // Red and green must be high while blue stays low: (180, 130, 70) counts, while white fails
      // on blue and a dark sky on red.
      wood += p.x > 140 && p.y > 90 && p.z < 110;
    }
  return wood;
}

TEST_F(ScreenshotCommandLineTest, FallingBodiesComeToRestOnTheGround) {
  const std::filesystem::path start = folder_ / "start.png";
  const std::filesystem::path rest = folder_ / "rest.png";
  ASSERT_EQ(Run("--scene physics_demo --frames 1 --screenshot " + start.string()), 0);
  ASSERT_EQ(Run("--scene physics_demo --frames 150 --screenshot " + rest.string()), 0);
  SDL_Surface* before = IMG_Load(start.string().c_str());
  SDL_Surface* after = IMG_Load(rest.string().c_str());
  ASSERT_TRUE(before && after) << IMG_GetError();
  // The first crate starts high above the ground and ends standing on it.
  EXPECT_EQ(CountCratePixels(*before, 440, 490, 85, 140), 0);
  // The lower box gives 25 x 28 = 700 samples, the upper one 50 x 45 = 2250. Checking both boxes
  // in both pictures shows that the crate left its start as well as arrived below.
  EXPECT_GT(CountCratePixels(*after, 440, 490, 85, 140), 100);
  EXPECT_GT(CountCratePixels(*before, 420, 520, 530, 620), 100);
  EXPECT_EQ(CountCratePixels(*after, 420, 520, 530, 620), 0);
  SDL_FreeSurface(before);
  SDL_FreeSurface(after);
}

}  // namespace
