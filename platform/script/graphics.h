// The drawing context that drawing handlers get as `g`: texts and rectangles in logical screen
// pixels, appended to the frame being drawn. Every scene starts with the context at its
// defaults. The font carries over from one handler to the next and from frame to frame, so a
// handler that picks none draws in the one picked before it; the pen (colours, stroke, alpha)
// and the origin translate belong to the handler that set them: a dim label or a tinted bar
// never dims or tints another handler's drawing.
#pragma once

#include <cstdint>
#include <string>

#include "platform/content/resources.h"
#include "platform/media/draw_list.h"
#include "platform/media/fonts.h"

namespace dx {

// What each drawing handler starts with. Scripts assign these directly; texts are drawn in
// the fill colour.
struct DrawingPen {
  uint32_t fillColor = 0xFFFFFF;
  uint32_t strokeColor = 0xFFFFFF;
  double strokeSize = 1;
  double alpha = 1;
};

class Graphics : public DrawingPen {
 public:
  explicit Graphics(FontLibrary& fonts, double scale = 3);

  // The render scale: asset pixels per logical pixel.
  double scale() const { return scale_; }

  // Null keeps the current font.
  void setFont(const Font* font);
  const Font& font() const;
  void setColor(uint32_t color) { fillColor = color; }

  // Top-left at (x, y) after the translate, truncated to whole pixels; the text verbatim but
  // for its quote codes, which are drawn as the quotes they stand for.
  void drawString(const std::string& text, double x, double y);
  // Filled with the fill colour; it carries an outline in the stroke colour and size.
  void fillRect(double x, double y, double w, double h);
  void drawRect(double x, double y, double w, double h);
  void translate(double x, double y);

  // In asset pixels (logical × scale), as drawn; a null font measures with the default font.
  double getTextWidth(const Font* font, const std::string& text);

  // Later drawing goes to this frame (null: dropped).
  void beginFrame(Frame* frame);
  // Called before each drawing handler: the pen at its defaults, the origin at the top left.
  void beginHandler();
  // Called as a scene starts: the font goes back to the default as well.
  void beginScene();

 private:
  void addRect(double x, double y, double w, double h, bool filled);

  FontLibrary& fonts_;
  double scale_;
  const Font* font_ = nullptr;  // null: the library's default font
  Frame* frame_ = nullptr;
  double originX_ = 0, originY_ = 0;
};

}  // namespace dx
