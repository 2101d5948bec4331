// Texts rendered once with SDL2_ttf into white textures and kept while they are drawn; the
// colour and alpha are applied per draw, so a blinking or fading text costs no new render.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <utility>

namespace dx {

inline constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class SdlTextCache {
 public:
  struct Image {
    SDL_Texture* texture = nullptr;  // null: nothing to draw (empty text, no font, render failed)
    int w = 0, h = 0;                // output pixels
  };

  SdlTextCache(SDL_Renderer* renderer, std::string fontPath);
  ~SdlTextCache();
  SdlTextCache(const SdlTextCache&) = delete;
  SdlTextCache& operator=(const SdlTextCache&) = delete;

  // The text at this pixel size (already times the render scale).
  // The face is a TrueType file, empty for the default one, so text draws as it measures.
  Image get(const std::string& text, int pixelSize, const std::string& face = "");
  // Drops the texts no frame has drawn for a while.
  void endFrame();
  void clear();

 private:
  TTF_Font* font(const std::string& face, int pixelSize);

  struct Entry {
    Image image;
    uint64_t lastUsed = 0;
  };
  SDL_Renderer* renderer_;
  std::string fontPath_;
  bool ttfReady_ = false;
  bool fontMissingLogged_ = false;
  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
  std::map<std::tuple<std::string, int, std::string>, Entry> entries_;
  uint64_t frame_ = 0;
};

}  // namespace dx
