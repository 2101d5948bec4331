// One drawn frame as a list of commands in logical stage pixels (480 × 320). The headless
// backend records it; the SDL renderer draws it at the window's scale.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/media/bitmap_font.h"

namespace dx {

struct DrawCommand {
  enum class Kind {
    Background,  // fill the stage: color, and color2 for a vertical gradient when gradient is set; x: the camera
    Tile,        // a terrain tile: x, y, w, h, color, alpha
    Actor,       // an actor's stand-in shape: x, y, w, h (scaled size), color, outline, shape, label, angle
    Rect,        // a drawing-handler rectangle: filled or outlined, color, alpha, strokeSize
    Text,     // a drawing-handler text: fontId, pointSize (logical), text, x, y (top-left), w (measured), color, alpha
    Effect,   // a full-screen effect: effect ("grain", "scanlines"), amount, size
    Overlay,  // a transition: overlay ("fade": color at alpha; "crossfade": the captured frame at alpha)
  };
  Kind kind = Kind::Rect;
  double x = 0, y = 0, w = 0, h = 0;
  uint32_t color = 0xFFFFFF, color2 = 0x000000, outline = 0x000000;
  bool gradient = false;
  int sceneId = 0;  // Background: whose backdrop picture goes over the colours
  double alpha = 1;
  bool filled = true;
  double strokeSize = 1;
  double angle = 0;       // radians, about the centre
  bool anchored = false;  // an actor fixed to the screen (HUD): the screen shake leaves it
  // Actor
  int actorId = 0, typeId = 0;
  std::string animation, shape, label;
  int frame = 0;
  // Text
  int fontId = 0;
  std::string face;  // TrueType file; empty for the default face
  // The font's bitmap glyphs, drawn in place of the face when set; their sheet pixels are
  // asset pixels at sheetScale per game pixel.
  std::shared_ptr<const BitmapFont> bitmapFont;
  double sheetScale = 1;
  double pointSize = 8;
  std::string text;
  // Effect and overlay
  std::string effect, overlay;
  double amount = 0, size = 0;
};

struct Frame {
  std::vector<DrawCommand> commands;
  double shakeX = 0, shakeY = 0;     // logical pixels; the renderer offsets the world layers
  bool captureForCrossfade = false;  // keep this frame as the old image of a crossfade
};

}  // namespace dx
