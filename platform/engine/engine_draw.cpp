// Building the frame: background, tiles and actor layers, anchored actors, the drawing
// handlers, the screen effects and the transition overlay.
#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/engine/actor_slot.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene_runtime.h"
#include "platform/script/actor.h"
#include "platform/script/stage.h"

namespace dx {

void Engine::draw() {
  if (!framesRead_) {
    // No one looks at this frame; the handlers run for what they do besides drawing.
    lastFrame_ = Frame{};
    runDrawingHandlers(nullptr);
    return;
  }
  Frame f;
  f.commands.reserve(lastFrame_.commands.size());
  buildFrame(f);
  if (backend_.renderer) backend_.renderer->present(f);
  lastFrame_ = std::move(f);
}

void Engine::runDrawingHandlers(Frame* f) {
  if (!scene_) return;
  graphics_.beginFrame(f);
  scene_->drawing.each(errorSink_, [this](auto& fn) {
    // Each handler draws with its own pen, whatever the one before it set or how it ended.
    graphics_.beginHandler();
    fn(graphics_, 0.0, 0.0);
  });
  graphics_.beginFrame(nullptr);  // the frame goes to the renderer; nothing draws into it later
}

void Engine::drawActor(Frame& f, const Actor& a, double offX, double offY) const {
  const Animation* anim = a.anim_;
  if (!anim) return;
  DrawCommand c;
  c.kind = DrawCommand::Kind::Actor;
  double w = anim->width * a.scaleX_, h = anim->height * a.scaleY_;
  // Growth is about the centre; positions snap to whole logical pixels.
  c.x = roundHalfUp(a.getX() - offX) + (anim->width - w) / 2;
  c.y = roundHalfUp(a.getY() - offY) + (anim->height - h) / 2;
  c.w = w;
  c.h = h;
  c.color = anim->color;
  c.outline = anim->outline;
  c.alpha = std::clamp(a.alpha_, 0.0, 1.0);
  c.angle = a.getAngle();
  c.shape = anim->shape;
  c.label = anim->label;
  c.anchored = a.anchored_;
  c.actorId = a.id_;
  c.typeId = a.type_ ? a.type_->id : 0;
  c.animation = a.animation_;
  c.frame = a.frame_;
  f.commands.push_back(std::move(c));
}

void Engine::drawJoysticks(Frame& f) const {
  // The on-screen joysticks sit over the scene and its texts: a ring the thumb goes down in and
  // the knob it drags. They are the engine's own pieces, no content actor, so they are drawn
  // as shapes.
  for (const auto& [id, stick] : input_.touches().joysticks()) {
    if (stick.hidden) continue;
    const double ring = Touches::kRingRadius, knob = Touches::kRingRadius * 0.4;
    for (const auto& [cx, cy, r, alpha] : {std::tuple{stick.x, stick.y, ring, 0.3},
                                           std::tuple{stick.x + stick.knobX, stick.y + stick.knobY, knob, 0.6}}) {
      DrawCommand c;
      c.kind = DrawCommand::Kind::Actor;
      c.shape = "ellipse";
      c.x = cx - r;
      c.y = cy - r;
      c.w = c.h = 2 * r;
      c.color = 0x808890;
      c.outline = 0xFFFFFF;
      c.alpha = alpha;
      c.anchored = true;
      f.commands.push_back(std::move(c));
    }
  }
}

void Engine::buildFrame(Frame& f) {
  f.shakeX = camera_.shakeX();
  f.shakeY = camera_.shakeY();
  if (!scene_) {
    DrawCommand bg;
    bg.kind = DrawCommand::Kind::Background;
    bg.color = 0x000000;
    f.commands.push_back(bg);
    return;
  }
  SceneRuntime& sc = *scene_;
  const SceneData& d = *sc.data;
  double camX = camera_.getScreenX(), camY = camera_.getScreenY();

  DrawCommand bg;
  bg.kind = DrawCommand::Kind::Background;
  bg.color = sc.background;
  bg.color2 = sc.background2;
  bg.gradient = sc.gradient;
  bg.sceneId = d.id;
  bg.x = camX;  // the backdrop drifts sideways behind the scene as the camera moves
  f.commands.push_back(bg);

  // Tiles in view.
  const double tw = d.tileWidth, th = d.tileHeight;
  int c0 = checkedInt(std::floor(camX / tw), 0, traceSink_);
  int c1 = checkedInt(std::ceil((camX + kStageWidth) / tw), 0, traceSink_);
  int r0 = checkedInt(std::floor(camY / th), 0, traceSink_);
  int r1 = checkedInt(std::ceil((camY + kStageHeight) / th), 0, traceSink_);
  for (const TileLayer& layer : d.tileLayers) {
    double alpha = sc.tileLayerAlpha.count(layer.name) ? sc.tileLayerAlpha.at(layer.name) : layer.alpha;
    if (alpha <= 0) continue;
    for (const Tile& t : layer.tiles) {
      if (t.col < c0 || t.col > c1 || t.row < r0 || t.row > r1) continue;
      DrawCommand c;
      c.kind = DrawCommand::Kind::Tile;
      c.x = t.col * tw - camX;
      c.y = t.row * th - camY;
      c.w = tw;
      c.h = th;
      c.color = t.color;
      c.alpha = alpha;
      f.commands.push_back(c);
    }
  }

  // Actors: BACK, MIDDLE, FRONT, by z-index then creation; anchored ones after all layers.
  std::vector<const Actor*> order;
  for (const auto& a : sc.actors)
    if (a->isAlive() && a->drawing_) order.push_back(a.get());
  std::stable_sort(order.begin(), order.end(), [](const Actor* x, const Actor* y) {
    if (x->anchored_ != y->anchored_) return !x->anchored_;
    if (x->layer_ != y->layer_) return x->layer_ > y->layer_;
    return x->zIndex_ < y->zIndex_;
  });
  for (const Actor* a : order)
    if (a->anchored_)
      drawActor(f, *a, 0, 0);
    else
      drawActor(f, *a, camX, camY);

  // Drawing handlers, in registration order, in screen pixels.
  runDrawingHandlers(&f);
  drawJoysticks(f);
  effects_.appendTo(f);

  // The transition overlay.
  DrawCommand o;
  o.kind = DrawCommand::Kind::Overlay;
  if (pending_ && pending_->leave.kind == Transition::Kind::FadeOut && pending_->leaveStepsLeft > 0) {
    o.overlay = "fade";
    o.color = pending_->leave.color;
    o.alpha = std::min(1.0, static_cast<double>(leaveStepsDone_) / pending_->leaveStepsLeft);
    f.commands.push_back(o);
  } else if (!entering_.isNone() && entering_.steps() > 0) {
    double left = 1.0 - static_cast<double>(enterStepsDone_) / entering_.steps();
    o.overlay = entering_.kind == Transition::Kind::Crossfade ? "crossfade" : "fade";
    o.color = entering_.color;
    o.alpha = std::clamp(left, 0.0, 1.0);
    f.commands.push_back(o);
  }
}

}  // namespace dx
