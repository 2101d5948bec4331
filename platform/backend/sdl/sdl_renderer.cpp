/*
 * Draws a frame's commands onto an off-screen stage texture, then copies that to the window.
 * present() drives it: prepareTargets() sizes the textures to the window's scale, ordinary
 * commands are drawn in list order, then effects, then overlays, and last comes the optional
 * capture that a later crossfade blends in. Commands are in stage units, which SDL's render scale
 * turns into output pixels. Art images and glyph sheets become textures on first use and stay
 * cached, failures included; a tile or actor without an image falls back to a plain shape. Colour
 * and alpha modulation stay on a texture between draws, so each draw must set or restore what it
 * depends on.
 */
#include "platform/backend/sdl/sdl_renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/backend/sdl/sdl_image_library.h"
#include "platform/backend/sdl/sdl_shape_mesh.h"
#include "platform/backend/sdl/sdl_window.h"
#include "platform/script/value.h"

namespace dx {
namespace {

constexpr double kStageW = kStageWidth;
constexpr double kStageH = kStageHeight;
constexpr double kBackdropDrift = 0.25;  // of the camera's movement
constexpr double kLabelPointSize = 7;
constexpr double kScanlineDarkness = 0.35;  // when the effect brings no amount of its own

// Opacity 0.35 becomes round(89.25) = 89. Clamping first holds values above 1, infinity included,
// at 255 instead of letting them wrap in the byte.
Uint8 alphaByte(double alpha) {
  if (!(alpha > 0)) return 0;  // also NaN
  return Uint8(checkedInt(std::round(std::clamp(alpha, 0.0, 1.0) * 255)));
}

// Each cast keeps the low byte of its shift, so 0x123456 splits into 0x12, 0x34 and 0x56, and bits
// above the low 24 are ignored.
SDL_Color toColor(uint32_t rgb, double alpha) {
  return {Uint8(rgb >> 16), Uint8(rgb >> 8), Uint8(rgb), alphaByte(alpha)};
}

// Keeps one NaN or infinity in a command from spreading into the coordinates computed from it.
double finiteOr0(double v) { return std::isfinite(v) ? v : 0; }

// Dark labels on light shapes, light labels on dark ones.
uint32_t labelColor(uint32_t fill) {
  // Weighted brightness from 0 to 255: pure green gives about 150 and a black label, pure red
  // about 76 and a white one.
  double luma = 0.299 * ((fill >> 16) & 0xFF) + 0.587 * ((fill >> 8) & 0xFF) + 0.114 * (fill & 0xFF);
  return luma > 140 ? 0x000000 : 0xFFFFFF;
}

}  // namespace

SdlRenderer::SdlRenderer(SdlWindow& window, std::string fontPath, const std::string& assetRoot)
    : window_(window), sdl_(window.renderer()), text_(window.renderer(), std::move(fontPath)) {
  if (assetRoot.empty()) return;
  artDir_ = assetRoot + "/art";
  std::string problem;
  art_ = ArtIndex::load(artDir_, &problem);
  if (!problem.empty()) SDL_Log("Art: %s; missing images draw as stand-in shapes", problem.c_str());
}

// Cached entries can be null for images that failed to load, hence the tests. This must run while
// the window's renderer still exists, because destroying an SDL renderer frees its textures as
// well.
SdlRenderer::~SdlRenderer() {
  text_.clear();
  for (auto& [file, texture] : artTextures_)
    if (texture) SDL_DestroyTexture(texture);
  for (auto& [key, entry] : glyphTextures_)
    if (entry.second) SDL_DestroyTexture(entry.second);
  if (grain_) SDL_DestroyTexture(grain_);
  if (captured_) SDL_DestroyTexture(captured_);
  if (stage_) SDL_DestroyTexture(stage_);
}

// Ensures that stage_ and captured_ both exist at the current pixel size, or that both are null
// and the result is false. scale_ changes only together with the textures, so the drawing scale
// and the texture size stay matched.
bool SdlRenderer::prepareTargets() {
  double scale = window_.renderScale();
  int w = std::max(1, int(std::lround(kStageW * scale)));
  int h = std::max(1, int(std::lround(kStageH * scale)));
  if (stage_ && w == stageW_ && h == stageH_) return true;
  if (stage_) SDL_DestroyTexture(stage_);
  if (captured_) SDL_DestroyTexture(captured_);
  // Texts were rendered for the old scale.
  text_.clear();
  // The captured picture went with its texture; until the next capture, drawOverlay() skips a
  // crossfade.
  hasCapture_ = false;
  stage_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  captured_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!stage_ || !captured_) {
    SDL_Log("Cannot create the %d x %d stage textures: %s", w, h, SDL_GetError());
    if (stage_) SDL_DestroyTexture(stage_);
    if (captured_) SDL_DestroyTexture(captured_);
    // Clearing both pointers makes the next frame try again and keeps the destructor from
    // destroying a texture twice.
    stage_ = captured_ = nullptr;
    return false;
  }
  // The stage replaces what lies beneath it when copied, while the captured picture has to blend
  // so that its alpha can fade it over the new scene.
  SDL_SetTextureBlendMode(stage_, SDL_BLENDMODE_NONE);
  SDL_SetTextureBlendMode(captured_, SDL_BLENDMODE_BLEND);
  stageW_ = w;
  stageH_ = h;
  scale_ = scale;
  return true;
}

void SdlRenderer::present(const Frame& frame) {
  if (!prepareTargets()) {
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_RenderClear(sdl_);
    SDL_RenderPresent(sdl_);
    return;
  }
  SDL_SetRenderTarget(sdl_, stage_);
  // SDL resets the scale when a texture becomes the target, so this must follow the switch to
  // stage_.
  SDL_RenderSetScale(sdl_, float(scale_), float(scale_));
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
  SDL_RenderClear(sdl_);
  double shakeX = finiteOr0(frame.shakeX), shakeY = finiteOr0(frame.shakeY);
  // Effects and the transition overlay go over everything, wherever they sit in the list.
  for (const auto& c : frame.commands)
    if (c.kind != DrawCommand::Kind::Effect && c.kind != DrawCommand::Kind::Overlay) draw(c, shakeX, shakeY);
  for (const auto& c : frame.commands)
    if (c.kind == DrawCommand::Kind::Effect) drawEffect(c);
  for (const auto& c : frame.commands)
    if (c.kind == DrawCommand::Kind::Overlay) drawOverlay(c);
  // Taken after the overlays, so the capture holds the finished picture, and before the switch to
  // the window, because captureStage() changes the target itself.
  if (frame.captureForCrossfade) captureStage();

  SDL_SetRenderTarget(sdl_, nullptr);
  SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
  SDL_RenderClear(sdl_);
  // Without rectangles the copy stretches the whole stage over the whole output.
  SDL_RenderCopy(sdl_, stage_, nullptr, nullptr);
  SDL_RenderPresent(sdl_);
  text_.endFrame();
  // Lets screenshot() read the stage, which has no defined content before a first frame is drawn.
  presented_ = true;
}

// The shake offset moves tiles and unanchored actors only; backgrounds, rectangles, texts and
// anchored actors hold still.
void SdlRenderer::draw(const DrawCommand& c, double dx, double dy) {
  using Kind = DrawCommand::Kind;
  switch (c.kind) {
    case Kind::Background:
      drawBackground(c);
      break;
    case Kind::Tile:
      drawTile(c, c.x + dx, c.y + dy);
      break;
    case Kind::Actor:
      c.anchored ? drawActor(c, 0, 0) : drawActor(c, dx, dy);
      break;
    case Kind::Rect:
      drawRect(c);
      break;
    case Kind::Text:
      if (c.bitmapFont)
        drawBitmapText(c);
      else
        drawText(c.text, c.pointSize, c.x, c.y, c.color, c.alpha, false, c.face);
      break;
    case Kind::Effect:
    case Kind::Overlay:
      break;
  }
}

void SdlRenderer::drawBackground(const DrawCommand& c) {
  if (!c.gradient) {
    fillRect(0, 0, kStageW, kStageH, c.color, c.alpha);
    drawBackdrop(c);
    return;
  }
  SDL_Color top = toColor(c.color, c.alpha), bottom = toColor(c.color2, c.alpha);
  // The top corners carry one colour and the bottom corners the other, so interpolation over the
  // two triangles gives a vertical blend. Both triangles share the diagonal from corner 0 to
  // corner 2.
  SDL_Vertex v[4] = {{{0, 0}, top, {0, 0}},
                     {{float(kStageW), 0}, top, {0, 0}},
                     {{float(kStageW), float(kStageH)}, bottom, {0, 0}},
                     {{0, float(kStageH)}, bottom, {0, 0}}};
  int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(sdl_, nullptr, v, 4, idx, 6);
  drawBackdrop(c);
}

void SdlRenderer::drawBackdrop(const DrawCommand& c) {
  // The backdrop is shades over the scene's own colours, so each scene keeps its hue.
  std::string file = art_.backdrop(c.sceneId);
  SDL_Texture* texture = file.empty() ? nullptr : artTexture(file);
  if (!texture) return;
  SDL_SetTextureAlphaMod(texture, alphaByte(c.alpha));
  // Far away, it drifts at a quarter of the camera's pace. Every other copy is mirrored, so the
  // copies meet edge to edge without a seam.
  const double period = 2 * kStageW;
  // One plain and one mirrored copy make up the pattern, so it repeats after two stage widths.
  // With the camera at 10 widths, the drift is 2.5 and the offset 0.5: copies land at -0.5, 0.5
  // and 1.5 widths, and the last is skipped.
  double offset = std::fmod(finiteOr0(c.x) * kBackdropDrift, period);
  // fmod keeps the sign of its input, so an offset of -0.5 widths has to become 1.5 for the loop
  // below to cover the left edge.
  if (offset < 0) offset += period;
  // Three copies suffice: the offset stays within two widths, so the third copy's right edge does
  // not fall short of the stage's.
  for (int k = 0; k < 3; ++k) {
    double x = k * kStageW - offset;
    if (x >= kStageW || x + kStageW <= 0) continue;
    SDL_FRect dest{float(x), 0, float(kStageW), float(kStageH)};
    if (k % 2)
      SDL_RenderCopyExF(sdl_, texture, nullptr, &dest, 0, nullptr, SDL_FLIP_HORIZONTAL);
    else
      SDL_RenderCopyF(sdl_, texture, nullptr, &dest);
  }
}

SDL_Texture* SdlRenderer::artTexture(const std::string& file) {
  auto it = artTextures_.find(file);
  if (it != artTextures_.end()) return it->second;
  std::string why;
  const ImageLibrary* images = ImageLibrary::get(&why);
  SDL_Texture* texture = images ? images->loadTexture(sdl_, (artDir_ + "/" + file).c_str()) : nullptr;
  if (!texture) {
    SDL_Log("Art: cannot read %s/%s (%s); drawing the stand-in instead", artDir_.c_str(), file.c_str(),
            images ? SDL_GetError() : why.c_str());
  } else {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Pixel art stays crisp at every window scale.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
  }
  // A failed load is stored as null too, so a missing file is tried and logged once rather than on
  // each frame.
  artTextures_[file] = texture;
  return texture;
}

void SdlRenderer::drawTile(const DrawCommand& c, double x, double y) {
  SDL_Texture* texture = art_.tileFile().empty() ? nullptr : artTexture(art_.tileFile());
  // The test on the number of kinds also keeps the modulo below from dividing by zero.
  if (!texture || art_.tileKinds() <= 0) {
    fillRect(x, y, c.w, c.h, c.color, c.alpha);
    return;
  }
  // A grey tile tinted with the tile's colour; the colour picks the pattern, so one kind of
  // terrain keeps one look.
  int size = art_.tileSize();
  // Patterns sit side by side in one row. With 4 kinds of 16 pixels, colour 0x336699 leaves
  // remainder 1 and takes the cell starting at x = 16.
  int kind = int(c.color % uint32_t(art_.tileKinds()));
  SDL_Rect src{kind * size, 0, size, size};
  SDL_Color tint = toColor(c.color, c.alpha);
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  SDL_FRect dest{float(x), float(y), float(c.w), float(c.h)};
  SDL_RenderCopyF(sdl_, texture, &src, &dest);
  // Sprites and backdrops set only the alpha, so a tint left behind would colour them if they
  // share this image file.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
}

// Returns false when nothing was drawn, which tells drawActor() to draw the shape instead.
bool SdlRenderer::drawSprite(const DrawCommand& c, double x, double y) {
  // Type 0 is none of the content's: the engine's own pieces are always shapes.
  if (art_.empty() || c.typeId == 0) return false;
  const SpriteCell* cell = art_.sprite(c.typeId, c.animation);
  SDL_Texture* texture = cell ? artTexture(cell->file) : nullptr;
  if (!texture) {
    // insert() reports true only for a new pair, so each type and animation is logged once. An
    // image that exists in the index but fails to load was already logged by artTexture().
    if (!cell && missingSprites_.insert({c.typeId, c.animation}).second)
      SDL_Log("Art: no image for actor type %d animation \"%s\"; drawing its stand-in shape", c.typeId,
              c.animation.c_str());
    return false;
  }
  SDL_Rect src{cell->frameX(c.frame), cell->y, cell->w, cell->h};
  // A negative size is a mirrored actor.
  int flip = (c.w < 0 ? SDL_FLIP_HORIZONTAL : 0) | (c.h < 0 ? SDL_FLIP_VERTICAL : 0);
  double w = std::abs(c.w), h = std::abs(c.h);
  // A mirrored actor extends backwards from its position: x = 100 with w = -20 covers 80 to 100.
  SDL_FRect dest{float(c.w < 0 ? x + c.w : x), float(c.h < 0 ? y + c.h : y), float(w), float(h)};
  SDL_SetTextureAlphaMod(texture, alphaByte(c.alpha));
  // SDL takes degrees, so an angle of pi / 2 becomes 90; the null centre makes it turn about the
  // middle of dest.
  SDL_RenderCopyExF(sdl_, texture, &src, &dest, finiteOr0(c.angle) * 180 / std::numbers::pi, nullptr,
                    SDL_RendererFlip(flip));
  return true;
}

// The label's shade is chosen against c.color even when a sprite is drawn. Its centre comes from
// the box for a sprite and from the mesh for a shape.
void SdlRenderer::drawActor(const DrawCommand& c, double dx, double dy) {
  double x = c.x + dx, y = c.y + dy;
  if (drawSprite(c, x, y)) {
    if (!c.label.empty())
      drawText(c.label, kLabelPointSize, x + c.w / 2, y + c.h / 2, labelColor(c.color), c.alpha, true);
    return;
  }
  ShapeMesh mesh = shapeMesh(c.shape, x, y, c.w, c.h, finiteOr0(c.angle), 1);
  fillMesh(mesh, toColor(c.color, c.alpha), toColor(c.outline, c.alpha));
  if (!c.label.empty())
    drawText(c.label, kLabelPointSize, mesh.centre.x, mesh.centre.y, labelColor(c.color), c.alpha, true);
}

void SdlRenderer::drawRect(const DrawCommand& c) {
  if (c.filled) {
    fillRect(c.x, c.y, c.w, c.h, c.color, c.alpha);
    return;
  }
  // An outline only: the ring between the rectangle and the rectangle inset by the stroke.
  ShapeMesh mesh = shapeMesh("box", c.x, c.y, c.w, c.h, 0, std::max(0.0, finiteOr0(c.strokeSize)));
  // With a fill alpha of 0, fillMesh() leaves out the interior and draws just the ring.
  fillMesh(mesh, SDL_Color{0, 0, 0, 0}, toColor(c.color, c.alpha));
}

// The inner and outer outlines must have equally many points, paired by index, because the ring
// joins point i of one to point i of the other. Unequal or degenerate outlines draw nothing.
void SdlRenderer::fillMesh(const ShapeMesh& mesh, SDL_Color fill, SDL_Color edge) {
  size_t n = mesh.outer.size();
  if (n < 3 || mesh.inner.size() != n) return;
  // The buffers are members, so clearing them keeps their storage for the next mesh.
  vertices_.clear();
  indices_.clear();
  // Inner points 0..n-1 in the fill colour, then inner and outer points again in the outline
  // colour for the ring.
  for (auto p : mesh.inner) vertices_.push_back({p, fill, {0, 0}});
  for (auto p : mesh.inner) vertices_.push_back({p, edge, {0, 0}});
  for (auto p : mesh.outer) vertices_.push_back({p, edge, {0, 0}});
  int ni = int(n);
  // The interior is a fan from inner point 0, for four points the triangles 0, 1, 2 and 0, 2, 3.
  // It fills correctly only if the whole outline can be seen from that point, as in a convex
  // shape.
  if (fill.a > 0)
    for (int i = 1; i + 1 < ni; ++i) indices_.insert(indices_.end(), {0, i, i + 1});
  for (int i = 0; i < ni; ++i) {
    // The wrap closes the ring. For n = 4 and i = 3, j is 0, so a = 7, b = 4, oa = 11 and ob = 8,
    // giving triangles 7, 11, 8 and 7, 8, 4.
    int j = (i + 1) % ni;
    int a = ni + i, b = ni + j, oa = 2 * ni + i, ob = 2 * ni + j;
    indices_.insert(indices_.end(), {a, oa, ob, a, ob, b});
  }
  SDL_RenderGeometry(sdl_, nullptr, vertices_.data(), int(vertices_.size()), indices_.data(), int(indices_.size()));
}

void SdlRenderer::fillRect(double x, double y, double w, double h, uint32_t color, double alpha) {
  SDL_Color c = toColor(color, alpha);
  if (c.a == 0) return;
  SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
  SDL_FRect r{float(x), float(y), float(w), float(h)};
  SDL_RenderFillRectF(sdl_, &r);
}

SDL_Texture* SdlRenderer::glyphTexture(const std::shared_ptr<const BitmapFont>& font) {
  auto it = glyphTextures_.find(font.get());
  if (it != glyphTextures_.end()) return it->second.second;
  const RgbaImage& sheet = font->sheet();
  SDL_Texture* texture = nullptr;
  // The sheet's bytes are red, green, blue, alpha in memory: SDL's RGBA32.
  if (SDL_Surface* surface =
          SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(sheet.pixels.data()), sheet.width, sheet.height, 32,
                                             sheet.width * 4, SDL_PIXELFORMAT_RGBA32)) {
    // The surface only borrows the sheet's pixels, while the texture gets its own copy, so the
    // surface can be freed at once.
    texture = SDL_CreateTextureFromSurface(sdl_, surface);
    SDL_FreeSurface(surface);
  }
  if (texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
  } else {
    SDL_Log("Cannot make the glyph sheet of a bitmap font (%s); its texts are not drawn", SDL_GetError());
  }
  // The map is keyed by address, and the stored shared_ptr keeps the font alive so that another
  // font cannot take the same address. A null texture is stored too, which limits the log to one
  // line per font.
  glyphTextures_.emplace(font.get(), std::make_pair(font, texture));
  return texture;
}

void SdlRenderer::drawBitmapText(const DrawCommand& c) {
  // Written as !(x > 0) so that NaN is rejected along with zero and negative scales, before the
  // divisions below.
  SDL_Texture* texture = c.text.empty() || !(c.sheetScale > 0) ? nullptr : glyphTexture(c.bitmapFont);
  if (!texture) return;
  // White glyphs take the text's colour; their dark outline stays dark.
  SDL_Color colour = toColor(c.color, c.alpha);
  SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
  SDL_SetTextureAlphaMod(texture, colour.a);
  const double s = c.sheetScale;
  double pen = 0;  // sheet pixels from the text's left edge
  for (uint32_t cp : decodeUtf8(c.text)) {
    // A very long text (a saved name, say) stops at the stage's edge, not at its end.
    if (c.x + pen / s > kStageW) break;
    const BitmapGlyph& g = c.bitmapFont->glyph(cp);
    if (g.width > 0 && g.height > 0) {
      SDL_Rect src{g.x, g.y, g.width, g.height};
      // Glyph measures are sheet pixels and are divided by the sheet's scale: with s = 2, pen = 10
      // and xoffset = 2, the glyph starts 6 units right of c.x.
      SDL_FRect dest{float(c.x + (pen + g.xoffset) / s), float(c.y + g.yoffset / s), float(g.width / s),
                     float(g.height / s)};
      SDL_RenderCopyF(sdl_, texture, &src, &dest);
    }
    // Glyphs without a picture, such as a space, still move the pen.
    pen += g.xadvance;
  }
}

void SdlRenderer::drawText(const std::string& text, double pointSize, double x, double y, uint32_t color, double alpha,
                           bool centred, const std::string& face) {
  if (text.empty() || !(pointSize > 0)) return;
  // Text is rendered at output resolution and its size divided back to stage units, so it stays
  // sharp: 7 points at scale 2 are rendered at 14, and a 60 pixel image covers 30 units. The cap
  // of 1000 points bounds the image size.
  auto image = text_.get(text, checkedInt(std::round(std::min(pointSize, 1000.0) * scale_)), face);
  if (!image.texture) return;
  SDL_Color c = toColor(color, alpha);
  SDL_SetTextureColorMod(image.texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(image.texture, c.a);
  float w = float(image.w / scale_), h = float(image.h / scale_);
  SDL_FRect dest{float(x), float(y), w, h};
  if (centred) {
    dest.x -= w / 2;
    dest.y -= h / 2;
  }
  SDL_RenderCopyF(sdl_, image.texture, nullptr, &dest);
}

void SdlRenderer::drawEffect(const DrawCommand& c) {
  if (c.effect == "grain") {
    drawGrain(finiteOr0(c.amount), finiteOr0(c.size));
  } else if (c.effect == "scanlines") {
    // A dark line of one output pixel every `size` output pixels.
    double spacing = std::max(1.0, finiteOr0(c.size));
    SDL_Color dark = toColor(0x000000, c.amount > 0 ? c.amount : kScanlineDarkness);
    std::vector<SDL_FRect> lines;
    // Rows count output pixels, and dividing by scale_ cancels the render scale: at scale 2, row 6
    // lies at y = 3 with height 0.5, one pixel. The minimum spacing of 1 guarantees that the loop
    // advances.
    for (double row = 0; row < stageH_; row += spacing)
      lines.push_back({0, float(row / scale_), float(kStageW), float(1 / scale_)});
    SDL_SetRenderDrawColor(sdl_, dark.r, dark.g, dark.b, dark.a);
    SDL_RenderFillRectsF(sdl_, lines.data(), int(lines.size()));
  }
}

// An xorshift generator: noise_ must start non-zero, since zero maps to itself and would turn the
// grain into a flat black veil.
uint32_t SdlRenderer::nextNoise() {
  noise_ ^= noise_ << 13;
  noise_ ^= noise_ >> 17;
  noise_ ^= noise_ << 5;
  return noise_;
}

void SdlRenderer::drawGrain(double amount, double size) {
  Uint8 a = alphaByte(amount);
  if (a == 0) return;
  double grainSize = std::clamp(size, 1.0, 16.0);
  int w = checkedInt(std::ceil(kStageW / grainSize), 1), h = checkedInt(std::ceil(kStageH / grainSize), 1);
  // The texture is rebuilt only when the grain size changes its dimensions. If creation fails,
  // grain_ stays null and the next call tries again.
  if (!grain_ || w != grainW_ || h != grainH_) {
    if (grain_) SDL_DestroyTexture(grain_);
    grain_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!grain_) return;
    SDL_SetTextureBlendMode(grain_, SDL_BLENDMODE_BLEND);
    grainW_ = w;
    grainH_ = h;
  }
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(grain_, nullptr, &pixels, &pitch) != 0) return;
  for (int row = 0; row < h; ++row) {
    // Rows are found by pitch, because SDL may pad them beyond w * 4 bytes.
    auto* line = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + row * pitch);
    for (int col = 0; col < w; ++col) {
      uint32_t v = nextNoise() & 0xFF;
      // Equal red, green and blue make a grey of random brightness at fixed opacity: amount 0.2
      // gives alpha 51 (0x33), and noise 0x80 then makes 0x33808080.
      line[col] = (uint32_t(a) << 24) | (v << 16) | (v << 8) | v;
    }
  }
  SDL_UnlockTexture(grain_);
  SDL_FRect dest{0, 0, float(kStageW), float(kStageH)};
  SDL_RenderCopyF(sdl_, grain_, nullptr, &dest);
}

void SdlRenderer::drawOverlay(const DrawCommand& c) {
  if (c.overlay == "fade") {
    fillRect(0, 0, kStageW, kStageH, c.color, c.alpha);
  } else if (c.overlay == "crossfade" && hasCapture_) {
    // The alpha belongs to the old picture, so the new scene shows through as it falls.
    SDL_SetTextureAlphaMod(captured_, alphaByte(c.alpha));
    SDL_FRect dest{0, 0, float(kStageW), float(kStageH)};
    SDL_RenderCopyF(sdl_, captured_, nullptr, &dest);
  }
}

void SdlRenderer::captureStage() {
  // Called with the stage as the target; switching targets resets the scale for the copy.
  SDL_SetRenderTarget(sdl_, captured_);
  // Both textures have the same size and stage_ does not blend, so this is an exact copy.
  // captured_ remains the target afterwards, and present() must select the window next.
  SDL_RenderCopy(sdl_, stage_, nullptr, nullptr);
  hasCapture_ = true;
}

bool SdlRenderer::screenshot(const std::string& path) {
  if (!presented_ || !stage_) return false;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, stageW_, stageH_, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return false;
  // Reads the stage texture because a window's back buffer is undefined after presenting. The
  // target must return to the window afterwards, whether or not the read succeeded.
  SDL_SetRenderTarget(sdl_, stage_);
  bool ok = SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) == 0;
  SDL_SetRenderTarget(sdl_, nullptr);
  const ImageLibrary* images = ImageLibrary::get(nullptr);
  if (ok) ok = images && images->savePng(surface, path.c_str()) == 0;
  if (!ok) SDL_Log("Cannot write the screenshot %s: %s", path.c_str(), SDL_GetError());
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace dx
