/*
 * A lookup goes from the finished texture to the open font to the font file, and stores what it
 * finds at each level, failures included. Ageing relies on endFrame being called once per frame,
 * after that frame's texts were fetched. The textures belong to the renderer, so the cache must be
 * destroyed before it.
 */
#include "platform/backend/sdl/sdl_text_cache.h"

#include <algorithm>

namespace dx {
namespace {
// Counted in endFrame calls, not time: a text last fetched at frame 10 is dropped when the counter
// reaches 131.
constexpr uint64_t kKeepFrames = 120;
constexpr int kMaxPixelSize = 512;
}  // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, std::string fontPath)
    : renderer_(renderer), fontPath_(std::move(fontPath)) {
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) SDL_Log("Text is not drawn: SDL_ttf failed to start: %s", TTF_GetError());
}

SdlTextCache::~SdlTextCache() {
  clear();
  // Fonts must be closed while SDL_ttf is still running, hence before TTF_Quit.
  for (auto& [size, f] : fonts_)
    if (f) TTF_CloseFont(f);
  if (ttfReady_) TTF_Quit();
}

// Images handed out earlier dangle after this; the fonts stay open, so texts can be rendered again
// without reading files.
void SdlTextCache::clear() {
  for (auto& [key, entry] : entries_)
    if (entry.image.texture) SDL_DestroyTexture(entry.image.texture);
  entries_.clear();
}

TTF_Font* SdlTextCache::font(const std::string& face, int pixelSize) {
  const std::string& path = face.empty() ? fontPath_ : face;
  auto key = std::make_pair(path, pixelSize);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = ttfReady_ ? TTF_OpenFont(path.c_str(), pixelSize) : nullptr;
  if (!f && ttfReady_ && path != fontPath_) f = TTF_OpenFont(fontPath_.c_str(), pixelSize);
  if (!f && ttfReady_ && !fontMissingLogged_) {
    SDL_Log("Text is not drawn: cannot open the font %s: %s", path.c_str(), TTF_GetError());
    fontMissingLogged_ = true;
  }
  // A null is stored too, so a missing file is not tried again on each lookup. A fallback font is
  // stored under the face that was asked for.
  fonts_[key] = f;
  return f;
}

SdlTextCache::Image SdlTextCache::get(const std::string& text, int pixelSize, const std::string& face) {
  if (text.empty()) return {};
  // Clamped before the key is built, so sizes 600 and 512 share one entry.
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  auto key = std::make_tuple(face, pixelSize, text);
  auto it = entries_.find(key);
  if (it != entries_.end()) {
    it->second.lastUsed = frame_;
    return it->second.image;
  }
  Entry entry;
  entry.lastUsed = frame_;
  if (TTF_Font* f = font(face, pixelSize)) {
    // Glyphs the face lacks come out as its box glyph; a failure (an absurdly long text, say)
    // is remembered with the entry, so it is logged once, not every frame.
    if (SDL_Surface* surface = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255})) {
      entry.image.texture = SDL_CreateTextureFromSurface(renderer_, surface);
      entry.image.w = surface->w;
      entry.image.h = surface->h;
      SDL_FreeSurface(surface);
      if (entry.image.texture) SDL_SetTextureBlendMode(entry.image.texture, SDL_BLENDMODE_BLEND);
    }
    if (!entry.image.texture) SDL_Log("Cannot draw the text \"%.40s\": %s", text.c_str(), SDL_GetError());
  }
  entries_.emplace(key, entry);
  return entry.image;
}

void SdlTextCache::endFrame() {
  ++frame_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    // lastUsed is always copied from frame_, so this unsigned difference cannot wrap.
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      if (it->second.image.texture) SDL_DestroyTexture(it->second.image.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace dx
