/*
 * Each shape builder lays out its two rings round the origin, unturned, and shapeMesh then puts
 * both through the same rotation and shift. Point i of the inner ring comes from the same corner
 * or angle as point i of the outer one, so the rings can be joined index by index. No state is
 * kept between calls.
 */
#include "platform/backend/sdl/sdl_shape_mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dx {
namespace {

constexpr int kEllipseSegments = 32;

struct Local {
  std::vector<SDL_FPoint> outer, inner;
};

Local box(double hw, double hh, double inset) {
  // An inset larger than a half-size stops at zero instead of turning the inner ring inside out:
  // hw 10, hh 3, inset 5 gives iw 5, ih 0.
  double iw = std::max(0.0, hw - inset), ih = std::max(0.0, hh - inset);
  auto corners = [](double a, double b) {
    return std::vector<SDL_FPoint>{
        {float(-a), float(-b)}, {float(a), float(-b)}, {float(a), float(b)}, {float(-a), float(b)}};
  };
  return {corners(hw, hh), corners(iw, ih)};
}

Local ellipse(double hw, double hh, double inset) {
  double iw = std::max(0.0, hw - inset), ih = std::max(0.0, hh - inset);
  Local l;
  for (int i = 0; i < kEllipseSegments; ++i) {
    double t = 2 * std::numbers::pi * i / kEllipseSegments;
    l.outer.push_back({float(hw * std::cos(t)), float(hh * std::sin(t))});
    l.inner.push_back({float(iw * std::cos(t)), float(ih * std::sin(t))});
  }
  return l;
}

// A triangle shrunk about its incentre moves every edge inwards by the same distance.
Local triangle(double hw, double hh, double inset) {
  std::vector<SDL_FPoint> p = {{0, float(-hh)}, {float(hw), float(hh)}, {float(-hw), float(hh)}};
  double a = std::hypot(p[1].x - p[2].x, p[1].y - p[2].y);  // opposite p[0]
  double b = std::hypot(p[0].x - p[2].x, p[0].y - p[2].y);  // opposite p[1]
  double c = std::hypot(p[0].x - p[1].x, p[0].y - p[1].y);  // opposite p[2]
  double perimeter = a + b + c;
  Local l{p, p};
  // With no size there is no incentre to divide for, so both rings stay on the same point.
  if (perimeter <= 0) return l;
  double cx = (a * p[0].x + b * p[1].x + c * p[2].x) / perimeter;
  double cy = (a * p[0].y + b * p[1].y + c * p[2].y) / perimeter;
  double area = std::abs((p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y)) / 2;
  double inradius = 2 * area / perimeter;
  // For hw 3, hh 2 the sides are 6, 5, 5, the area 12 and the inradius 1.5; an inset of 0.5 gives
  // k = 2/3, which moves the base from y 2 to 1.5. An inset past the inradius shrinks the ring to
  // the incentre.
  double k = inradius > inset ? (inradius - inset) / inradius : 0;
  for (auto& q : l.inner) q = {float(cx + (q.x - cx) * k), float(cy + (q.y - cy) * k)};
  return l;
}

}  // namespace

ShapeMesh shapeMesh(const std::string& shape, double x, double y, double w, double h, double angle,
                    double outlineWidth) {
  double hw = std::abs(w) / 2, hh = std::abs(h) / 2;
  Local local = shape == "ellipse"    ? ellipse(hw, hh, outlineWidth)
                : shape == "triangle" ? triangle(hw, hh, outlineWidth)
                                      : box(hw, hh, outlineWidth);
  ShapeMesh mesh;
  // A negative size counts as positive and x, y stay the top-left corner: x 10, w -6 centres on
  // 13.
  double cx = x + std::abs(w) / 2, cy = y + std::abs(h) / 2;
  mesh.centre = {float(cx), float(cy)};
  double c = std::cos(angle), s = std::sin(angle);
  auto place = [&](SDL_FPoint p) { return SDL_FPoint{float(cx + p.x * c - p.y * s), float(cy + p.x * s + p.y * c)}; };
  for (auto p : local.outer) mesh.outer.push_back(place(p));
  for (auto p : local.inner) mesh.inner.push_back(place(p));
  return mesh;
}

}  // namespace dx
