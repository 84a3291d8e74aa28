/*
 * Opens fonts on first request and closes them when the cache is destroyed; callers borrow the
 * pointer and must not close it.
 */
#include "platform/ui/font_cache.h"

#include <SDL_ttf.h>

#include "platform/log.h"

namespace engine {

FontCache::FontCache() {
  ready_ = TTF_WasInit() > 0 || TTF_Init() == 0;
  if (!ready_) Log::Error(std::string("Text cannot be drawn: ") + TTF_GetError());
}

FontCache::~FontCache() {
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
  // The font library stays initialised: another run in this process reuses it.
}

_TTF_Font* FontCache::Get(const std::string& file, int pixelSize) {
  if (!ready_) return nullptr;
  const auto key = std::make_pair(file, pixelSize);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
  if (!font && unopenable_.insert(file).second) Log::Error("Font " + file + " cannot be opened: " + TTF_GetError());
  // A failed open is stored as null too, so the same file and size is not tried again.
  fonts_[key] = font;
  return font;
}

}  // namespace engine
