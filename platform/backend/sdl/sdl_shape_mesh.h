// The outline of an actor's stand-in shape as two matching point rings: the outer edge and
// the edge one outline width inside it. The fill goes inside the inner ring and the outline
// between the rings, so the two never overlap and a translucent actor blends once.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

namespace dx {

struct ShapeMesh {
  SDL_FPoint centre{0, 0};
  std::vector<SDL_FPoint> outer, inner;  // same length, convex, in stage pixels
};

// shape: "box", "ellipse" or "triangle" (apex up); anything else draws as a box. The shape
// fills the box (x, y, w, h) and turns by `angle` radians about its centre.
ShapeMesh shapeMesh(const std::string& shape, double x, double y, double w, double h, double angle,
                    double outlineWidth);

}  // namespace dx
