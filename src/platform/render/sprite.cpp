#include "platform/render/sprite.h"

#include <cstring>
#include <fstream>
#include <optional>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "platform/resources.h"

namespace engine {

namespace {

constexpr int kPlaceholderSize = 32;
constexpr int kPlaceholderCheck = 8;

struct BadDescription {
  std::string message;
};

glm::vec2 ReadVec2(const nlohmann::json& value, const char* key) {
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
    throw BadDescription{fmt::format("/{}: expected [x, y]", key)};
  return {value[0].get<float>(), value[1].get<float>()};
}

glm::vec4 ReadBorder(const nlohmann::json& value) {
  if (!value.is_array() || value.size() != 4) throw BadDescription{"/border: expected [left, bottom, right, top]"};
  glm::vec4 border;
  for (int i = 0; i < 4; ++i) {
    if (!value[static_cast<std::size_t>(i)].is_number() || value[static_cast<std::size_t>(i)].get<float>() < 0.0f)
      throw BadDescription{fmt::format("/border/{}: expected a number of pixels", i)};
    border[i] = value[static_cast<std::size_t>(i)].get<float>();
  }
  return border;
}

// `strict`: a description of its own, where an unknown key is a typo. Manifest
// entries carry more than a sprite needs.
void ApplyDescription(Sprite& sprite, const nlohmann::json& description, bool strict) {
  if (!description.is_object()) throw BadDescription{": expected an object"};
  for (const auto& [key, value] : description.items()) {
    if (key == "pixels_per_unit") {
      if (!value.is_number() || value.get<float>() <= 0.0f) throw BadDescription{"/pixels_per_unit: expected a positive number"};
      sprite.SetPixelsPerUnit(value.get<float>());
    } else if (key == "pivot") {
      sprite.SetPivot(ReadVec2(value, "pivot"));
    } else if (key == "border") {
      sprite.SetBorder(ReadBorder(value));
    } else if (strict) {
      throw BadDescription{fmt::format(": unknown key \"{}\"", key)};
    }
  }
}

std::optional<nlohmann::json> ParseFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  try {
    return nlohmann::json::parse(in);
  } catch (const nlohmann::json::parse_error& e) {
    throw BadDescription{fmt::format(": not valid JSON ({})", e.what())};
  }
}

// The entry for `path` in the manifest of the folder the picture came from.
std::optional<nlohmann::json> ManifestEntry(const std::filesystem::path& file, const std::string& path) {
  std::filesystem::path root = file;
  for ([[maybe_unused]] const auto& part : std::filesystem::path(path)) root = root.parent_path();
  const std::optional<nlohmann::json> manifest = ParseFile(root / "manifest.json");
  if (!manifest || !manifest->contains("files") || !(*manifest)["files"].is_array()) return std::nullopt;
  for (const nlohmann::json& entry : (*manifest)["files"]) {
    if (entry.is_object() && entry.value("path", "") == path) {
      nlohmann::json described = entry;
      if (manifest->contains("pixels_per_unit") && !described.contains("pixels_per_unit"))
        described["pixels_per_unit"] = (*manifest)["pixels_per_unit"];
      return described;
    }
  }
  return std::nullopt;
}

void Describe(Sprite& sprite, const std::filesystem::path& file, const std::string& path) {
  std::filesystem::path beside = file;
  beside.replace_extension(".json");
  std::string shownName = std::filesystem::path(path).replace_extension(".json").string();
  try {
    if (std::optional<nlohmann::json> own = ParseFile(beside)) {
      ApplyDescription(sprite, *own, true);
      return;
    }
    shownName = "manifest.json for " + path;
    if (std::optional<nlohmann::json> entry = ManifestEntry(file, path)) ApplyDescription(sprite, *entry, false);
  } catch (const BadDescription& bad) {
    Log::Error(fmt::format("{}{}", shownName, bad.message));
  }
}

[[maybe_unused]] const bool registered = Resources::RegisterFileReader(
    ".png", [](const std::filesystem::path& file, const std::string& path) -> std::unique_ptr<Asset> { return Sprite::Read(file, path); });

}  // namespace

Sprite::Sprite(int width, int height, std::vector<std::uint8_t> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {}

std::unique_ptr<Sprite> Sprite::Placeholder() {
  std::vector<std::uint8_t> pixels(kPlaceholderSize * kPlaceholderSize * 4);
  for (int y = 0; y < kPlaceholderSize; ++y)
    for (int x = 0; x < kPlaceholderSize; ++x) {
      const bool magenta = ((x / kPlaceholderCheck) + (y / kPlaceholderCheck)) % 2 == 0;
      std::uint8_t* p = &pixels[static_cast<std::size_t>((y * kPlaceholderSize + x) * 4)];
      p[0] = magenta ? 255 : 0;
      p[1] = 0;
      p[2] = magenta ? 255 : 0;
      p[3] = 255;
    }
  auto sprite = std::make_unique<Sprite>(kPlaceholderSize, kPlaceholderSize, std::move(pixels));
  sprite->placeholder_ = true;
  // Half a unit wide: big enough to notice, small enough not to hide the scene.
  sprite->pixelsPerUnit_ = kPlaceholderSize * 2.0f;
  return sprite;
}

std::unique_ptr<Sprite> Sprite::Read(const std::filesystem::path& file, const std::string& path) {
  if (!std::filesystem::exists(file)) {
    Log::Error(fmt::format("{}: picture not found, drawing a placeholder", path));
    return Placeholder();
  }
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  SDL_FreeSurface(loaded);
  if (!rgba) {
    Log::Error(fmt::format("{}: not a readable PNG ({}), drawing a placeholder", path, SDL_GetError()));
    return Placeholder();
  }
  const auto rowBytes = static_cast<std::size_t>(rgba->w) * 4;
  std::vector<std::uint8_t> pixels(rowBytes * static_cast<std::size_t>(rgba->h));
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(&pixels[rowBytes * static_cast<std::size_t>(y)], static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch, rowBytes);
  SDL_UnlockSurface(rgba);
  auto sprite = std::make_unique<Sprite>(rgba->w, rgba->h, std::move(pixels));
  SDL_FreeSurface(rgba);
  Describe(*sprite, file, path);
  return sprite;
}

}  // namespace engine
