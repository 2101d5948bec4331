/*
 * Turns drawing calls into commands queued on the current frame; nothing is painted here. Each
 * call adds the origin to its position, gives up if a coordinate is not finite, and copies the pen
 * into the command, so later pen changes leave queued commands alone. beginFrame and beginScene
 * both reset the pen and origin through beginHandler.
 */
#include "platform/script/graphics.h"

#include <algorithm>
#include <cmath>

#include "platform/media/drawn_text.h"

namespace dx {

namespace {
constexpr uint32_t kRgbMask = 0xFFFFFF;

// NaN needs its own test because clamp would pass it through; it counts as opaque, while
// infinities clamp to 0 or 1.
double unitAlpha(double a) { return std::isnan(a) ? 1 : std::clamp(a, 0.0, 1.0); }
}  // namespace

Graphics::Graphics(FontLibrary& fonts, double scale) : fonts_(fonts), scale_(scale) {}

void Graphics::setFont(const Font* font) {
  if (font) font_ = font;
}

const Font& Graphics::font() const { return font_ ? *font_ : fonts_.defaultFont(); }

void Graphics::drawString(const std::string& text, double x, double y) {
  if (!frame_ || text.empty()) return;
  // Truncated after the sum: x 1.6 with origin 0.6 lands on 2, where truncating each part would
  // give 1.
  double left = std::trunc(x + originX_), top = std::trunc(y + originY_);
  if (!std::isfinite(left) || !std::isfinite(top)) return;
  const Font& f = font();
  DrawCommand c;
  c.kind = DrawCommand::Kind::Text;
  c.x = left;
  c.y = top;
  c.fontId = f.id;
  c.pointSize = f.pointSize;
  c.face = f.face;
  if (const FontLibrary::Bitmap* b = fonts_.bitmap(f)) {
    c.bitmapFont = b->font;
    c.sheetScale = b->sheetScale;
  }
  c.text = drawnText(text);
  // Measured on the converted text, so the width matches what is drawn; 90 asset pixels at scale 3
  // give 30.
  c.w = fonts_.textWidth(f, c.text, scale_) / scale_;  // measured, in logical pixels
  c.color = fillColor & kRgbMask;
  c.alpha = unitAlpha(alpha);
  frame_->commands.push_back(std::move(c));
}

void Graphics::addRect(double x, double y, double w, double h, bool filled) {
  if (!frame_) return;
  x += originX_;
  y += originY_;
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(w) || !std::isfinite(h)) return;
  DrawCommand c;
  c.kind = DrawCommand::Kind::Rect;
  c.x = x;
  c.y = y;
  c.w = w;
  c.h = h;
  c.filled = filled;
  c.color = (filled ? fillColor : strokeColor) & kRgbMask;
  c.outline = strokeColor & kRgbMask;
  c.strokeSize = std::isfinite(strokeSize) ? std::max(0.0, strokeSize) : 1;
  c.alpha = unitAlpha(alpha);
  frame_->commands.push_back(std::move(c));
}

void Graphics::fillRect(double x, double y, double w, double h) { addRect(x, y, w, h, true); }
void Graphics::drawRect(double x, double y, double w, double h) { addRect(x, y, w, h, false); }

void Graphics::translate(double x, double y) {
  // Each axis is checked alone. A NaN added here would stick in the origin and drop all later
  // drawing until the next reset.
  if (std::isfinite(x)) originX_ += x;
  if (std::isfinite(y)) originY_ += y;
}

double Graphics::getTextWidth(const Font* font, const std::string& text) {
  return fonts_.textWidth(font ? *font : fonts_.defaultFont(), drawnText(text), scale_);
}

void Graphics::beginFrame(Frame* frame) {
  frame_ = frame;
  beginHandler();
}

void Graphics::beginHandler() {
  // Assigns only the base part, so the font, frame and scale survive.
  static_cast<DrawingPen&>(*this) = DrawingPen{};
  originX_ = originY_ = 0;
}

void Graphics::beginScene() {
  beginHandler();
  font_ = nullptr;
}

}  // namespace dx
