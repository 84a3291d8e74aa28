/*
 * Turns a PNG into a Sprite in two stages. Read() checks the structure and header, keeps the
 * file's bytes and applies a description from the JSON beside the picture or from the folder's
 * manifest. Pixels() decodes those bytes on first demand, and Rows() scans the decoded alpha.
 * Faults in a description are thrown as small local structs and end as messages in Describe(), so
 * the picture stays usable with the settings it has by then.
 */
#include "platform/render/sprite.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "platform/render/png_chunks.h"
#include "platform/resources/json_file.h"
#include "platform/resources/resources.h"
#include "platform/scenes/load_context.h"

namespace engine {

namespace {

constexpr int kPlaceholderSize = 32;
constexpr int kPlaceholderCheck = 8;
// Beyond what graphics cards take as one texture: a damaged or hostile header.
constexpr int kLargestSide = 16384;

// The message starts with the place inside the JSON, such as "/border/2: ...", or with a colon for
// the whole object, so that Describe() can put the file's name directly before it.
struct BadDescription {
  std::string message;
};

glm::vec2 ReadVec2(const nlohmann::json& value, const char* key) {
  // Tested first, so that value[0] and value[1] are read only from an array of exactly two.
  const bool pair = value.is_array() && value.size() == 2;
  const std::optional<float> x = pair ? ContentFloat(value[0]) : std::nullopt;
  const std::optional<float> y = pair ? ContentFloat(value[1]) : std::nullopt;
  if (!x || !y)
    throw BadDescription{fmt::format("/{}: expected [x, y] of numbers from -{:.0f} to {:.0f}", key,
                                     kLargestContentNumber, kLargestContentNumber)};
  return {*x, *y};
}

glm::vec4 ReadBorder(const nlohmann::json& value) {
  if (!value.is_array() || value.size() != 4) throw BadDescription{"/border: expected [left, bottom, right, top]"};
  glm::vec4 border;
  for (int i = 0; i < 4; ++i) {
    const std::optional<float> pixels = ContentFloat(value[static_cast<std::size_t>(i)]);
    // The index names the faulty side: [4, 4, -1, 4] fails at i = 2 and is reported as
    // "/border/2".
    if (!pixels || *pixels < 0.0f) throw BadDescription{fmt::format("/border/{}: expected a number of pixels", i)};
    border[i] = *pixels;
  }
  return border;
}

// `strict`: a description of its own, where an unknown key is a typo. Manifest
// entries carry more than a sprite needs.
void ApplyDescription(Sprite& sprite, const nlohmann::json& description, bool strict) {
  if (!description.is_object()) throw BadDescription{": expected an object"};
  // Settings are applied as they are met, and a throw does not undo earlier ones. The JSON
  // library's default objects iterate in key order, so a bad "pivot" leaves "border" set and
  // "pixels_per_unit" at its previous value.
  for (const auto& [key, value] : description.items()) {
    if (key == "pixels_per_unit") {
      const std::optional<float> pixelsPerUnit = ContentFloat(value);
      // Zero is refused as well, because Sprite::Size() divides by this number.
      if (!pixelsPerUnit || *pixelsPerUnit <= 0.0f)
        throw BadDescription{
            fmt::format("/pixels_per_unit: expected a positive number up to {:.0f}", kLargestContentNumber)};
      sprite.SetPixelsPerUnit(*pixelsPerUnit);
    } else if (key == "pivot") {
      sprite.SetPivot(ReadVec2(value, "pivot"));
    } else if (key == "border") {
      sprite.SetBorder(ReadBorder(value));
    } else if (strict) {
      throw BadDescription{fmt::format(": unknown key \"{}\"", key)};
    }
  }
}

// Empty when the file cannot be opened, which callers take as "there is none". A file that opens
// but does not parse throws instead, so a broken description does not pass for an absent one.
std::optional<nlohmann::json> ParseFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  try {
    return ParseJson(text.str(), "");
  } catch (const LoadError& e) {
    throw BadDescription{e.what()};
  }
}

// Kept apart from BadDescription because the fault belongs to a file many pictures share:
// Describe() names the manifest in the message, not the picture, and can report it through
// ReportOnce().
struct BadManifest {
  std::string message;
};

// Whether `entry` describes a picture; a manifest entry that is not an object
// with a path string is a fault of the whole manifest.
bool Describes(const nlohmann::json& entry, std::size_t index, const std::string& path) {
  // For anything but an object this is end(), and the test below stops at is_object() before the
  // iterator is dereferenced.
  const auto entryPath = entry.is_object() ? entry.find("path") : entry.end();
  if (!entry.is_object() || entryPath == entry.end() || !entryPath->is_string())
    throw BadManifest{fmt::format("/files/{}: expected an object with a \"path\" string", index)};
  return *entryPath == path;
}

// The manifest of the folder the picture came from, or null when there is
// none. Through the resources it is parsed once a run, not once a picture.
const nlohmann::json* Manifest(const std::filesystem::path& manifestFile, Resources* resources,
                               std::optional<nlohmann::json>& parsedHere) {
  try {
    if (resources) return resources->ParsedFileAt(manifestFile);
    // Without resources the returned pointer points into parsedHere, so the caller has to keep
    // that optional alive while it uses the manifest.
    parsedHere = ParseFile(manifestFile);
  } catch (const LoadError& e) {
    throw BadManifest{e.what()};
  } catch (const BadDescription& bad) {
    // ParseFile() throws the same type for every file; here the file is the manifest, so the fault
    // is passed on as one of the manifest.
    throw BadManifest{bad.message};
  }
  return parsedHere ? &*parsedHere : nullptr;
}

// The entry for `path` in the manifest.
std::optional<nlohmann::json> ManifestEntry(const nlohmann::json& manifest, const std::string& path) {
  if (!manifest.is_object() || !manifest.contains("files") || !manifest["files"].is_array())
    throw BadManifest{": expected an object with a \"files\" list"};
  std::optional<nlohmann::json> described;
  const nlohmann::json& files = manifest["files"];
  // The loop goes on after a match so that Describes() checks every entry, and a malformed one is
  // found whichever picture asks. Among entries with the same path the first wins.
  for (std::size_t i = 0; i < files.size(); ++i)
    if (Describes(files[i], i, path) && !described) described = files[i];
  // The manifest's own value is only a default: with 50 there, an entry saying 100 keeps 100 and
  // an entry without the key gets 50. It is written into the copy, so the shared manifest stays as
  // parsed.
  if (described && manifest.contains("pixels_per_unit") && !described->contains("pixels_per_unit"))
    (*described)["pixels_per_unit"] = manifest["pixels_per_unit"];
  return described;
}

// A description beside the picture wins outright: once it is found, the manifest is not consulted,
// neither to fill in keys it lacks nor when it turns out to be faulty.
void Describe(Sprite& sprite, const std::filesystem::path& file, const std::string& path, Resources* resources) {
  std::filesystem::path beside = file;
  beside.replace_extension(".json");
  std::string shownName = std::filesystem::path(path).replace_extension(".json").string();
  std::filesystem::path manifestFile = file;
  // Goes up one folder for each part of `path`: "content/sprites/crate.png" with the path
  // "sprites/crate.png" takes two steps to "content", where manifest.json is looked for.
  for ([[maybe_unused]] const auto& part : std::filesystem::path(path)) manifestFile = manifestFile.parent_path();
  manifestFile /= "manifest.json";
  try {
    if (std::optional<nlohmann::json> own = ParseFile(beside)) {
      ApplyDescription(sprite, *own, true);
      return;
    }
    // From here a BadDescription comes from the manifest entry, so the message has to name that
    // source.
    shownName = "manifest.json for " + path;
    std::optional<nlohmann::json> parsedHere;
    const nlohmann::json* manifest = Manifest(manifestFile, resources, parsedHere);
    if (!manifest) return;
    if (std::optional<nlohmann::json> entry = ManifestEntry(*manifest, path)) ApplyDescription(sprite, *entry, false);
  } catch (const BadDescription& bad) {
    Log::Error(fmt::format("{}{}", shownName, bad.message));
  } catch (const BadManifest& bad) {
    const std::string message = fmt::format("{}{}", manifestFile.string(), bad.message);
    if (resources)
      resources->ReportOnce(message);
    else
      Log::Error(message);
  }
}

// Magenta and black checks, easy to spot.
std::vector<std::uint8_t> Checks(int width, int height) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Squares of 8 pixels alternate by the parity of column plus row: (0, 0) gives 0 and is
      // magenta, (8, 0) gives 1 and is black, (8, 8) gives 2 and is magenta again.
      const bool magenta = ((x / kPlaceholderCheck) + (y / kPlaceholderCheck)) % 2 == 0;
      std::uint8_t* p =
          &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
      p[0] = magenta ? 255 : 0;
      p[1] = 0;
      p[2] = magenta ? 255 : 0;
      p[3] = 255;
    }
  return pixels;
}

// Width and height as the IHDR chunk gives them, which follows the signature
// in a file that passed the structure check.
glm::ivec2 HeaderSize(const std::vector<std::uint8_t>& bytes) {
  // Four bytes, highest first: 0, 0, 1, 0 is 256. With the top bit set the result is negative,
  // which Read() refuses together with zero.
  const auto field = [&](std::size_t at) {
    return static_cast<int>((std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
                            (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]});
  };
  // The signature takes 8 bytes, the chunk's length and type 4 each, so the width starts at byte
  // 16 and the height at byte 20.
  return {field(16), field(20)};
}

// RGBA rows, top first; empty (with the decoder's reason) when it fails.
std::vector<std::uint8_t> Decode(const std::vector<std::uint8_t>& bytes) {
  // The final 1 has SDL_image close the stream, also on failure. The stream reads `bytes` in place
  // without copying it.
  SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
  // RGBA32 means the bytes R, G, B, A in memory order on any platform, whatever format the PNG was
  // decoded to.
  SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  SDL_FreeSurface(loaded);
  if (!rgba) return {};
  const auto rowBytes = static_cast<std::size_t>(rgba->w) * 4;
  std::vector<std::uint8_t> pixels(rowBytes * static_cast<std::size_t>(rgba->h));
  SDL_LockSurface(rgba);
  // Copied row by row because a surface's pitch may be larger than the bytes its pixels take.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(&pixels[rowBytes * static_cast<std::size_t>(y)],
                static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch, rowBytes);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return pixels;
}

[[maybe_unused]] const bool registered = Resources::RegisterFileReader(
    ".png",
    [](Resources& resources, const std::filesystem::path& file, const std::string& path) -> std::unique_ptr<Asset> {
      return Sprite::Read(file, path, &resources);
    });

}  // namespace

Sprite::Sprite(int width, int height, std::vector<std::uint8_t> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {}

const std::vector<std::uint8_t>& Sprite::Pixels() const {
  // Empty either because the sprite was built from pixels or because an earlier call has already
  // decoded it.
  if (encoded_.empty()) return pixels_;
  pixels_ = Decode(encoded_);
  const std::size_t expected = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4;
  // A failed decode gives no bytes, so this catches it along with a byte count that does not fit
  // the header. Rows() indexes by width_ and height_ and relies on the count being exact.
  if (pixels_.size() != expected) {
    Log::Error(fmt::format("{}: not a readable PNG ({}), drawing a placeholder", path_, SDL_GetError()));
    pixels_ = Checks(width_, height_);
  }
  // Marks the picture as decoded even after a failure, so that the error is logged once and later
  // calls return the same checks.
  encoded_ = {};
  return pixels_;
}

const Sprite::AlphaRows& Sprite::Rows() const {
  if (rows_) return *rows_;
  const std::vector<std::uint8_t>& pixels = Pixels();
  const auto rowBytes = static_cast<std::size_t>(width_) * 4;
  const auto rowAlphas = [&](int row, auto test) {
    // Starts at the alpha byte of the row's first pixel and moves on by whole pixels of four
    // bytes.
    for (std::size_t i = rowBytes * static_cast<std::size_t>(row) + 3; i < rowBytes * static_cast<std::size_t>(row + 1);
         i += 4)
      if (!test(pixels[i])) return false;
    return true;
  };
  // Narrowed from both ends: of 10 rows with 0 to 2 transparent and 6 to 9 opaque, the result is
  // {3, 6}. A wholly transparent picture ends as {10, 10} and a wholly opaque one as {0, 0}.
  AlphaRows rows{0, height_};
  while (rows.firstVisible < height_ && rowAlphas(rows.firstVisible, [](std::uint8_t a) { return a == 0; }))
    ++rows.firstVisible;
  while (rows.opaqueFrom > rows.firstVisible && rowAlphas(rows.opaqueFrom - 1, [](std::uint8_t a) { return a == 255; }))
    --rows.opaqueFrom;
  rows_ = rows;
  return *rows_;
}

std::unique_ptr<Sprite> Sprite::Placeholder() {
  auto sprite =
      std::make_unique<Sprite>(kPlaceholderSize, kPlaceholderSize, Checks(kPlaceholderSize, kPlaceholderSize));
  sprite->placeholder_ = true;
  // Half a unit wide: big enough to notice, small enough not to hide the scene.
  sprite->pixelsPerUnit_ = kPlaceholderSize * 2.0f;
  return sprite;
}

std::unique_ptr<Sprite> Sprite::Read(const std::filesystem::path& file, const std::string& path, Resources* resources) {
  if (!ContentFileExists(file)) {
    Log::Error(fmt::format("{}: picture not found, drawing a placeholder", path));
    return Placeholder();
  }
  std::ifstream in(file, std::ios::binary);
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (std::string problem = PngStructureProblem(bytes); !problem.empty()) {
    Log::Error(fmt::format("{}: not a readable PNG ({}), drawing a placeholder", path, problem));
    return Placeholder();
  }
  // Has to follow the structure check, since HeaderSize() indexes up to byte 23 without looking at
  // the length.
  const glm::ivec2 size = HeaderSize(bytes);
  if (size.x <= 0 || size.y <= 0 || size.x > kLargestSide || size.y > kLargestSide) {
    Log::Error(fmt::format("{}: not a readable PNG ({} x {} pixels), drawing a placeholder", path, size.x, size.y));
    return Placeholder();
  }
  auto sprite = std::make_unique<Sprite>(size.x, size.y, std::vector<std::uint8_t>{});
  // Having bytes here is what makes Pixels() decode later; until then the size comes from the
  // header alone.
  sprite->encoded_ = std::move(bytes);
  sprite->path_ = path;
  Describe(*sprite, file, path, resources);
  return sprite;
}

}  // namespace engine
