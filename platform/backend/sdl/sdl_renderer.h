// Draws a frame's command list into an off-screen stage texture at the window's output
// resolution, then shows that texture. Keeping the stage in a texture lets a screenshot be
// taken after the frame was shown and lets a crossfade keep the old scene's image.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/backend/sdl/sdl_text_cache.h"
#include "platform/media/art_index.h"

namespace dx {

class SdlWindow;
struct ShapeMesh;

class SdlRenderer : public Renderer {
 public:
  // The generated art is read from <assetRoot>/art; without it every actor, tile and scene is
  // drawn as its stand-in shape and colours.
  explicit SdlRenderer(SdlWindow& window, std::string fontPath = kDefaultFontPath, const std::string& assetRoot = "");
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  void present(const Frame& frame) override;
  bool screenshot(const std::string& path) override;

 private:
  bool prepareTargets();
  void draw(const DrawCommand& c, double dx, double dy);
  void drawBackground(const DrawCommand& c);
  void drawBackdrop(const DrawCommand& c);
  void drawActor(const DrawCommand& c, double dx, double dy);
  bool drawSprite(const DrawCommand& c, double x, double y);
  void drawTile(const DrawCommand& c, double x, double y);
  // The art file's texture, loaded on first use; null when it cannot be read (logged once).
  SDL_Texture* artTexture(const std::string& file);
  void drawRect(const DrawCommand& c);
  void drawText(const std::string& text, double pointSize, double x, double y, uint32_t color, double alpha,
                bool centred, const std::string& face = "");
  void drawBitmapText(const DrawCommand& c);
  // The glyph sheet's texture, made on first use; null when it cannot be made (logged once).
  SDL_Texture* glyphTexture(const std::shared_ptr<const BitmapFont>& font);
  void drawEffect(const DrawCommand& c);
  void drawGrain(double amount, double size);
  void drawOverlay(const DrawCommand& c);
  void fillMesh(const ShapeMesh& mesh, SDL_Color fill, SDL_Color edge);
  void fillRect(double x, double y, double w, double h, uint32_t color, double alpha);
  void captureStage();
  uint32_t nextNoise();

  SdlWindow& window_;
  SDL_Renderer* sdl_;
  SdlTextCache text_;
  SDL_Texture* stage_ = nullptr;     // the frame being drawn, then shown
  SDL_Texture* captured_ = nullptr;  // the old image of a crossfade
  bool hasCapture_ = false;
  SDL_Texture* grain_ = nullptr;
  int grainW_ = 0, grainH_ = 0;
  int stageW_ = 0, stageH_ = 0;  // output pixels
  double scale_ = 1;             // output pixels per stage pixel
  bool presented_ = false;
  uint32_t noise_ = 0x9E3779B9u;
  std::string artDir_;
  ArtIndex art_;
  std::map<std::string, SDL_Texture*> artTextures_;
  // Keyed by the font; the entry holds the font, so its address is not reused while cached.
  std::map<const BitmapFont*, std::pair<std::shared_ptr<const BitmapFont>, SDL_Texture*>> glyphTextures_;
  std::set<std::pair<int, std::string>> missingSprites_;  // logged once each
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace dx
