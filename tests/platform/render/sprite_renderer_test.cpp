/*
 * Checks how large a sprite is drawn, how PNG files and the JSON beside them become sprites, and
 * which pixels reach the screen. The bounds tests use a picture held in memory and ask for
 * WorldBounds without running a frame. The file tests write their inputs under `generated_` first,
 * then either load through the runtime's resources or call Sprite::Read directly. The drawing
 * tests run a frame with Step and then sample Pixel. Faults are judged by the error lines a
 * LogCapture holds, so where a capture begins decides which lines count.
 */
#include "platform/render/sprite_renderer.h"

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>
#include <zlib.h>

#include "platform/log.h"
#include "platform/objects/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "render_fixture.h"
#include "support/runtime_fixture.h"

namespace {

class SpriteRendererTest : public test::RuntimeTest {
 protected:
  // 200 x 100 pixels at 100 a unit: 2 x 1 units, pivot in the middle.
  engine::Sprite sprite_{200, 100, std::vector<std::uint8_t>(200 * 100 * 4, 255)};
};

// Compares with a small tolerance because scaled and rotated corners are floating-point sums;
// `what` names the failing case in the output.
void ExpectBounds(const engine::Bounds2D& bounds, glm::vec2 min, glm::vec2 max, const std::string& what) {
  EXPECT_NEAR(bounds.min.x, min.x, 1e-4f) << what;
  EXPECT_NEAR(bounds.min.y, min.y, 1e-4f) << what;
  EXPECT_NEAR(bounds.max.x, max.x, 1e-4f) << what;
  EXPECT_NEAR(bounds.max.y, max.y, 1e-4f) << what;
}

TEST_F(SpriteRendererTest, TheDrawModeDecidesTheDrawnSizeAndBounds) {
  auto& renderer = engine::GameObject::Create("Bar").AddComponent<engine::SpriteRenderer>();
  renderer.SetSprite(&sprite_);
  // The size applies around the centred pivot at (1, 1): 5 wide gives x from 1 - 2.5 = -1.5 to
  // 3.5, and 0.5 high gives y from 0.75 to 1.25. The picture's own 2 x 1 gives 0 to 2 and 0.5 to
  // 1.5.
  renderer.SetSize({5, 0.5f});
  renderer.GetTransform().SetPosition({1, 1, 0});
  struct Case {
    engine::SpriteDrawMode mode;
    glm::vec2 min, max;
  } cases[] = {
      {engine::SpriteDrawMode::Simple, {0, 0.5f}, {2, 1.5f}},  // the picture's size; `size` does not apply
      {engine::SpriteDrawMode::Sliced, {-1.5f, 0.75f}, {3.5f, 1.25f}},
      {engine::SpriteDrawMode::Tiled, {-1.5f, 0.75f}, {3.5f, 1.25f}},
  };
  for (const Case& c : cases) {
    // One renderer goes through all the modes with no frame in between, so the bounds must follow
    // a mode change immediately.
    renderer.SetDrawMode(c.mode);
    ExpectBounds(renderer.WorldBounds(), c.min, c.max, std::string(engine::EnumName(c.mode)));
  }
}

TEST_F(SpriteRendererTest, BoundsFollowPivotScaleAndAMirroredParent) {
  // With the pivot in the lower left corner the picture extends only right and up, 0 to 2 and 0 to
  // 1, which makes a mirrored axis visible in the bounds.
  sprite_.SetPivot({0, 0});
  auto& root = engine::GameObject::Create("Character");
  root.GetTransform().SetPosition({10, 0, 0});
  auto& body = engine::GameObject::Create("Body", &root.GetTransform()).AddComponent<engine::SpriteRenderer>();
  body.SetSprite(&sprite_);
  body.GetTransform().SetLocalPosition({1, 0, 0});
  ExpectBounds(body.WorldBounds(), {11, 0}, {13, 1}, "facing right");
  // The body's x range under the root is 1 to 3. Mirrored about the root at 10 it becomes 9 down
  // to 7, so the corners have to be sorted again for min to stay below max.
  root.GetTransform().SetLocalScale({-1, 1, 1});
  ExpectBounds(body.WorldBounds(), {7, 0}, {9, 1}, "mirrored by the root");
  // The stretch works from the pivot at y 0, so the top moves from 1 to 2 while the bottom and the
  // x range stay.
  body.GetTransform().SetLocalScale({1, 2, 1});
  ExpectBounds(body.WorldBounds(), {7, 0}, {9, 2}, "mirrored and stretched");
}

class SpriteFileTest : public test::RenderTest {
 protected:
  const engine::Sprite* Load(const std::string& path) {
    return Runtime().GetResources().LoadPath<engine::Sprite>(path);
  }
  // A new run, with nothing loaded or reported yet.
  void Restart() {
    // The old run ends before the next is constructed. Assigning the new runtime alone would build
    // it while the old one was still alive.
    runtime_.reset();
    engine::RuntimeOptions options;
    options.assets = test::FixtureAssets();
    // The directory stays the same, so files a test wrote before restarting are there for the new
    // run.
    options.generatedAssets = generated_;
    runtime_ = std::make_unique<engine::Runtime>(std::move(options));
  }
};

TEST_F(SpriteFileTest, TheDescriptionBesideThePictureSetsUnitsPivotAndBorders) {
  // The temporary stream closes at the end of the statement, so the JSON is fully on disk before
  // Load looks for it. At 25 pixels a unit, the 50-pixel picture measures 2 units.
  std::ofstream(generated_ / "sprites/render_blue.json")
      << R"({"pixels_per_unit": 25, "pivot": [0.5, 0], "border": [4, 5, 6, 7]})";
  const engine::Sprite* blue = Load("sprites/render_blue.png");
  ASSERT_NE(blue, nullptr);
  EXPECT_EQ(blue->Width(), 50);
  EXPECT_EQ(blue->Size(), glm::vec2(2, 2));
  EXPECT_EQ(blue->Pivot(), glm::vec2(0.5f, 0));
  EXPECT_EQ(blue->Border(), glm::vec4(4, 5, 6, 7));
  const engine::Sprite* red = Load("sprites/render_red.png");  // no description: the defaults
  ASSERT_NE(red, nullptr);
  EXPECT_EQ(red->Size(), glm::vec2(1, 1));
  EXPECT_EQ(red->Pivot(), glm::vec2(0.5f, 0.5f));
}

TEST_F(SpriteFileTest, AManifestDescribesPicturesWithoutOwnDescription) {
  // The units at the top level apply to the listed picture: 100 pixels / 50 = 2 units, where the
  // default would give 1.
  std::ofstream(generated_ / "manifest.json") << R"({"pixels_per_unit": 50, "files": [
      {"path": "sprites/render_red.png", "kind": "sprite", "width": 100, "height": 100, "pivot": [0.25, 0.0]}]})";
  const engine::Sprite* red = Load("sprites/render_red.png");
  ASSERT_NE(red, nullptr);
  EXPECT_EQ(red->Size(), glm::vec2(2, 2));
  EXPECT_EQ(red->Pivot(), glm::vec2(0.25f, 0));
}

TEST_F(SpriteFileTest, AManifestIsParsedOnceARunForAllThePicturesItDescribes) {
  std::ofstream(generated_ / "manifest.json") << R"({"files": [
      {"path": "sprites/render_red.png", "pivot": [0.25, 0.0]}, {"path": "sprites/render_blue.png", "pivot": [1, 1]}]})";
  ASSERT_NE(Load("sprites/render_red.png"), nullptr);
  // Broken JSON now replaces the manifest, so a second parse in this run would show up as an error
  // and a lost pivot.
  std::ofstream(generated_ / "manifest.json") << "{";
  engine::LogCapture log;
  const engine::Sprite* blue = Load("sprites/render_blue.png");
  ASSERT_NE(blue, nullptr);
  EXPECT_EQ(blue->Pivot(), glm::vec2(1, 1)) << "from the parse the first picture made";
  EXPECT_TRUE(log.Messages(engine::LogLevel::Error).empty());
  // The capture stays open across the restart. It was empty until here, so the single error
  // counted below belongs to the new run.
  Restart();
  ASSERT_NE(Load("sprites/render_blue.png"), nullptr);
  EXPECT_EQ(log.Messages(engine::LogLevel::Error).size(), 1u) << "a new run reads the file again";
}

TEST_F(SpriteFileTest, ABrokenDescriptionIsReportedAndThePictureKeepsItsDefaults) {
  // 1e300 fits a double and fails the range check, while 1e400 overflows and is refused by the
  // parser at column 21, where the number starts. A path such as `border/2` counts from zero and
  // points at the third value, -3.
  const struct {
    const char* json;
    const char* error;
  } cases[] = {
      {R"({"pixels_per_unit": 0})",
       "sprites/render_red.json/pixels_per_unit: expected a positive number up to 1000000"},
      {R"({"pixels_per_unit": 1e300})",
       "sprites/render_red.json/pixels_per_unit: expected a positive number up to 1000000"},
      {R"({"pixels_per_unit": 1e400})",
       "sprites/render_red.json: not valid JSON: line 1, column 21: expected a number within the range of a double, "
       "got 1e400"},
      {R"({"pivot": [1]})", "sprites/render_red.json/pivot: expected [x, y] of numbers from -1000000 to 1000000"},
      {R"({"pivot": [0.5, -1e39]})",
       "sprites/render_red.json/pivot: expected [x, y] of numbers from -1000000 to 1000000"},
      {R"({"border": [1, 2, -3, 4]})", "sprites/render_red.json/border/2: expected a number of pixels"},
      {R"({"pivots": [0, 0]})", "sprites/render_red.json: unknown key \"pivots\""},
  };
  for (const auto& c : cases) {
    std::ofstream(generated_ / "sprites/render_red.json") << c.json;
    engine::LogCapture log;
    // Reading directly gives a fresh sprite for each case, so the same picture can be tried again
    // without a restart.
    auto sprite = engine::Sprite::Read(generated_ / "sprites/render_red.png", "sprites/render_red.png");
    // Comparing the whole list demands this one message and no other.
    EXPECT_EQ(log.Messages(engine::LogLevel::Error), std::vector<std::string>{c.error}) << c.json;
    EXPECT_EQ(sprite->Size(), glm::vec2(1, 1)) << c.json;
  }
}

TEST_F(SpriteFileTest, ABrokenManifestIsOneLineForAllThePicturesThatReadIt) {
  // `fault` is the text expected right after the manifest's path. In the last case the text ends
  // after 11 characters, so the parser reports column 12.
  const struct {
    const char* manifest;
    const char* fault;
  } cases[] = {
      {R"({"files": [{"path": 5}]})", R"(/files/0: expected an object with a "path" string)"},
      {R"({"files": [{"path": "sprites/render_red.png"}, 7]})", R"(/files/1: expected an object with a "path" string)"},
      {R"({"files": 5})", R"(: expected an object with a "files" list)"},
      {R"({"files": [)", ": not valid JSON: parse error at line 1, column 12"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.manifest);
    // A manifest is parsed once a run, so each case needs a run of its own.
    Restart();
    std::ofstream(generated_ / "manifest.json") << c.manifest;
    engine::LogCapture log;
    const engine::Sprite* red = Load("sprites/render_red.png");
    const engine::Sprite* blue = Load("sprites/render_blue.png");
    ASSERT_NE(red, nullptr);
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(red->Size(), glm::vec2(1, 1)) << "the defaults";
    const auto errors = log.Messages(engine::LogLevel::Error);
    // Two pictures were loaded, yet one line is expected. The assertion also protects the access
    // to errors[0] below.
    ASSERT_EQ(errors.size(), 1u);
    // Searching backwards from position 0 can only match at the start, so this is a test for a
    // prefix.
    EXPECT_EQ(errors[0].rfind((generated_ / "manifest.json").string() + c.fault, 0), 0u) << errors[0];
  }
}

TEST_F(SpriteFileTest, ADamagedPictureIsOneLineOfOursAndAPlaceholder) {
  std::ifstream in(generated_ / "sprites/render_red.png", std::ios::binary);
  const std::string good{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::string flipped = good;
  // XOR with a nonzero value is certain to change the byte, and the middle of the file lies in the
  // image data.
  flipped[good.size() / 2] = static_cast<char>(flipped[good.size() / 2] ^ 0x55);
  // The first 33 bytes are the 8 of the signature and the 25 of the IHDR chunk: length 4, type 4,
  // data 13, checksum 4. Cutting there leaves whole chunks but no end.
  const struct {
    const char* damage;
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"cut in a chunk", good.substr(0, good.size() / 2), "(cut short in chunk IDAT at byte "},
      {"cut after a chunk", good.substr(0, 33), "(cut short: no IEND chunk)"},
      {"a byte changed", flipped, "(checksum mismatch in chunk IDAT at byte "},
      {"not a PNG", "GIF89a", "(no PNG signature)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.damage);
    std::ofstream(generated_ / "sprites/damaged.png", std::ios::binary | std::ios::trunc) << c.bytes;
    engine::LogCapture log;
    // The capture must be closed again in every round, before the next one opens. It shows whether
    // the decoding library printed a line of its own besides the logged one.
    testing::internal::CaptureStderr();
    auto sprite = engine::Sprite::Read(generated_ / "sprites/damaged.png", "sprites/damaged.png");
    const std::string decoderOutput = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(sprite->IsPlaceholder());
    EXPECT_EQ(decoderOutput.find("libpng"), std::string::npos) << decoderOutput;
    const auto errors = log.Messages(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    // The prefix stops before the byte offset, which therefore may vary.
    EXPECT_EQ(errors[0].rfind(std::string("sprites/damaged.png: not a readable PNG ") + c.reason, 0), 0u) << errors[0];
  }
}

TEST_F(SpriteFileTest, APlaceholderIsDrawnWhereAPictureIsMissing) {
  engine::LogCapture log;
  engine::GameObject::Create("Camera").AddComponent<engine::Camera>().backgroundColor = {0, 0, 0, 1};
  auto& renderer = engine::GameObject::Create("Lost").AddComponent<engine::SpriteRenderer>();
  renderer.SetSprite(Load("sprites/render_nowhere.png"));
  Step();
  // Half a unit (36 pixels) around the screen centre, in checks of 9 pixels,
  // magenta at the top left and black beside it.
  EXPECT_TRUE(test::ColorNear(Pixel(626, 374), {255, 0, 255}));
  // The placeholder starts at x 640 - 18 = 622, so 626 lies in the first check (622 to 631) and
  // 635 in the second (631 to 640). Both points are in the top row, y 369 to 378.
  EXPECT_TRUE(test::ColorNear(Pixel(635, 374), {0, 0, 0}));
  EXPECT_EQ(log.Messages(engine::LogLevel::Error).size(), 1u);
}

}  // namespace

namespace {

// 10 x 10 pixels, top first: three transparent rows (red, to show if they
// leak), three half-transparent red rows, four opaque rows, blue on the left
// half and white on the right.
std::unique_ptr<engine::Sprite> BandedPicture() {
  std::vector<std::uint8_t> pixels;
  for (int row = 0; row < 10; ++row)
    for (int column = 0; column < 10; ++column) {
      const bool opaque = row >= 6;
      const bool left = column < 5;
      // Rows 0 to 2 get alpha 0, rows 3 to 5 get 128 and rows 6 to 9 get 255.
      const std::uint8_t alpha = row < 3 ? 0 : (opaque ? 255 : 128);
      const std::uint8_t red = opaque ? (left ? 0 : 255) : 255;
      pixels.insert(pixels.end(), {red, static_cast<std::uint8_t>(opaque && !left ? 255 : 0),
                                   static_cast<std::uint8_t>(opaque ? 255 : 0), alpha});
    }
  auto sprite = std::make_unique<engine::Sprite>(10, 10, std::move(pixels));
  sprite->SetPixelsPerUnit(2.0f);  // 5 units, 360 screen pixels: a row is 36 pixels
  return sprite;
}

}  // namespace

TEST_F(SpriteFileTest, APictureWithSeeThroughRowsDrawsAsAWholeWhereverItStands) {
  const std::unique_ptr<engine::Sprite> picture = BandedPicture();
  // Both are row numbers from the top: the first row with any alpha, and the row from which
  // everything is opaque.
  EXPECT_EQ(picture->Rows().firstVisible, 3);
  EXPECT_EQ(picture->Rows().opaqueFrom, 6);
  EXPECT_FALSE(picture->IsOpaque());

  const glm::ivec3 green(0, 255, 0);
  // Red at alpha 128 over the green background leaves 255 - 128 = 127 of the green.
  const glm::ivec3 halfRed(128, 127, 0);
  const glm::ivec3 blue(0, 0, 255);
  const glm::ivec3 white(255, 255, 255);
  engine::GameObject::Create("Camera").AddComponent<engine::Camera>().backgroundColor = {0, 1, 0, 1};
  auto& renderer = engine::GameObject::Create("Banded").AddComponent<engine::SpriteRenderer>();
  renderer.SetSprite(picture.get());
  struct Case {
    const char* what;
    int centreX;  // screen pixels
    bool flipY;
  };
  // The picture is 360 pixels wide: centred at 100 it spans -80 to 280, and at 1200 it spans 1020
  // to 1380 on a screen 1280 wide. Clipping must not shift the rows or columns that remain.
  for (const Case& c : {Case{"in the middle", 640, false}, Case{"upside down", 640, true},
                        Case{"half past the left edge", 100, false}, Case{"half past the right edge", 1200, false}}) {
    SCOPED_TRACE(c.what);
    renderer.SetFlipY(c.flipY);
    // A unit is 72 pixels and x 0 is the screen's centre, so 100 becomes (100 - 640) / 72 = -7.5.
    renderer.GetTransform().SetPosition({static_cast<float>(c.centreX - 640) / 72.0f, 0.0f, 0.0f});
    Step();
    // Screen y from the bottom of the middle of a picture row (top first).
    const auto rowY = [&](int row) { return c.flipY ? 180 + 36 * row + 18 : 540 - 36 * row - 18; };
    // Row 1 is sampled at y 540 - 36 - 18 = 486, or at 234 when flipped. Ten pixels left of the
    // centre falls in column 4, the blue half, and ten to the right in column 5, the white half.
    EXPECT_TRUE(test::ColorNear(Pixel(c.centreX - 10, rowY(1)), green)) << "a transparent row";
    EXPECT_TRUE(test::ColorNear(Pixel(c.centreX - 10, rowY(4)), halfRed)) << "a half-transparent row";
    EXPECT_TRUE(test::ColorNear(Pixel(c.centreX - 10, rowY(6)), blue)) << "the first opaque row";
    EXPECT_TRUE(test::ColorNear(Pixel(c.centreX - 10, rowY(9)), blue)) << "the last row, left half";
    EXPECT_TRUE(test::ColorNear(Pixel(c.centreX + 10, rowY(9)), white)) << "the last row, right half";
  }
}

namespace {

// A PNG whose chunks are sound (checksums and all) but whose image data is not
// a compressed picture: only decoding finds that out.
std::string UndecodablePng(std::uint32_t width, std::uint32_t height) {
  // PNG stores its integers with the highest byte first.
  const auto be32 = [](std::uint32_t v) {
    return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                       static_cast<char>(v)};
  };
  const auto chunk = [&](const std::string& type, const std::string& data) {
    // The checksum covers the type and the data but not the length, so these two are joined before
    // it is computed.
    const std::string body = type + data;
    const auto crc = static_cast<std::uint32_t>(
        crc32(0L, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
    return be32(static_cast<std::uint32_t>(data.size())) + body + be32(crc);
  };
  // Eight bits a channel, colour type 6 (RGBA), then zeros for compression, filter and interlace.
  // The braces make a string of five characters, zeros included.
  const std::string header = be32(width) + be32(height) + std::string{8, 6, 0, 0, 0};
  return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", "not deflate data") +
         chunk("IEND", "");
}

}  // namespace

TEST_F(SpriteFileTest, APictureIsDecodedWhenFirstDrawnAndAFailureThenIsOneLineAndChecks) {
  std::ofstream(generated_ / "sprites/undecodable.png", std::ios::binary) << UndecodablePng(16, 8);
  engine::LogCapture log;
  auto sprite = engine::Sprite::Read(generated_ / "sprites/undecodable.png", "sprites/undecodable.png");
  // The size is known from the header alone, before any image data is decoded.
  EXPECT_EQ(sprite->Width(), 16);
  EXPECT_EQ(sprite->Height(), 8);
  EXPECT_TRUE(log.Messages(engine::LogLevel::Error).empty()) << "nothing is decoded on reading";

  testing::internal::CaptureStderr();
  // The first request for pixels triggers the decoding, and with it the failure.
  const std::vector<std::uint8_t>& pixels = sprite->Pixels();
  testing::internal::GetCapturedStderr();  // the decoder's own line, which SDL's loader lets through
  // The replacement keeps the size the header promised, 16 x 8 pixels of four bytes, so code that
  // relied on Width and Height still fits the buffer.
  ASSERT_EQ(pixels.size(), 16u * 8u * 4u);
  EXPECT_EQ(std::vector<std::uint8_t>(pixels.begin(), pixels.begin() + 4),
            (std::vector<std::uint8_t>{255, 0, 255, 255}));
  const auto errors = log.Messages(engine::LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].rfind("sprites/undecodable.png: not a readable PNG (", 0), 0u) << errors[0];
  // A second request must neither decode again nor repeat the message.
  sprite->Pixels();
  EXPECT_EQ(log.Messages(engine::LogLevel::Error).size(), 1u) << "reported once";

  // 2^30 x 2^30 pixels of four bytes would take 2^62 bytes. The chunks are sound, so the size
  // itself must be refused on reading, before any pixels are asked for.
  std::ofstream(generated_ / "sprites/huge.png", std::ios::binary | std::ios::trunc)
      << UndecodablePng(1u << 30, 1u << 30);
  EXPECT_TRUE(engine::Sprite::Read(generated_ / "sprites/huge.png", "sprites/huge.png")->IsPlaceholder());
  // The capture is still the first one: one line for the undecodable picture and one for the huge
  // one.
  EXPECT_EQ(log.Messages(engine::LogLevel::Error).size(), 2u);
}
