#include "app/snapshot.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/engine/engine.h"
#include "platform/script/actor.h"
#include "platform/script/script.h"
#include "platform/text/shown_text.h"

namespace dx {

namespace {

using OJson = nlohmann::ordered_json;

// Lists can hold themselves; the snapshot stops at this depth.
constexpr int kMaxDepth = 16;

// A drawn colour as a player would name it: "#00CCCC".
std::string colourText(uint32_t rgb) {
  char out[8];
  std::snprintf(out, sizeof out, "#%06X", static_cast<unsigned>(rgb & 0xFFFFFF));
  return out;
}

OJson valueAt(const Value& v, int depth) {
  switch (v.kind()) {
    case Value::Kind::Null:
      return nullptr;
    case Value::Kind::Bool:
      return v.boolean();
    case Value::Kind::Number: {
      double d = v.number();
      // Whole numbers print as integers ("Fire": [88]), as the game's values mean them.
      if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.0e15) return static_cast<int64_t>(d);
      if (std::isfinite(d)) return d;
      return std::isnan(d) ? "nan" : (d > 0 ? "inf" : "-inf");
    }
    case Value::Kind::Text:
      return v.text();
    case Value::Kind::List: {
      if (depth >= kMaxDepth) return "[nested too deep]";
      OJson out = OJson::array();
      for (const Value& e : v.list()) out.push_back(valueAt(e, depth + 1));
      return out;
    }
    default:
      return toText(v);
  }
}

OJson actorJson(const Actor& a) {
  OJson values = OJson::object();
  for (const auto& [key, value] : a.actorValues()) values[key] = snapshotValue(value);
  OJson behaviours = OJson::array();
  for (const auto& s : a.scripts())
    behaviours.push_back({{"name", s->behaviourName()}, {"class", s->className()}, {"enabled", s->isEnabled()}});
  // "drawn": its image is drawn (a hidden actor still lives and acts); "alwaysSimulated": it
  // is stepped even while out of sight.
  return {{"id", a.id()},
          {"type", a.getType() ? a.getType()->id : -1},
          {"x", a.getX()},
          {"y", a.getY()},
          {"width", a.getWidth()},
          {"height", a.getHeight()},
          {"alive", a.isAlive()},
          {"animation", a.getAnimation()},
          {"drawn", a.isDrawingEnabled()},
          {"alwaysSimulated", a.isAlwaysSimulated()},
          {"values", values},
          {"behaviours", behaviours}};
}

}  // namespace

OJson snapshotValue(const Value& value) { return valueAt(value, 0); }

OJson makeSnapshot(Engine& engine) {
  OJson out;
  out["step"] = engine.stepCount();
  out["scene"] =
      engine.hasScene() ? OJson{{"id", engine.currentSceneId()}, {"name", engine.currentSceneName()}} : OJson();
  OJson attributes = OJson::object();
  for (const auto& [name, value] : engine.gameAttributes().all()) attributes[name] = snapshotValue(value);
  out["gameAttributes"] = attributes;
  OJson actors = OJson::array();
  for (const auto& a : engine.liveActors()) actors.push_back(actorJson(*a));
  out["actors"] = actors;
  // The scene's own behaviours, in the order they started.
  OJson sceneBehaviours = OJson::array();
  if (engine.hasScene())
    for (const auto& s : engine.sceneScripts())
      sceneBehaviours.push_back({{"name", s->behaviourName()}, {"class", s->className()}, {"enabled", s->isEnabled()}});
  out["sceneBehaviours"] = sceneBehaviours;
  OJson sounds = OJson::array();
  for (const SoundRecord& r : engine.mixer().log())
    sounds.push_back(
        {{"step", r.step}, {"op", r.op}, {"sound", r.sound}, {"channel", r.channel}, {"volume", r.volume}});
  out["sounds"] = sounds;
  // The record keeps the recent calls only; this many older ones are not in "sounds".
  out["soundsDropped"] = engine.mixer().dropped();
  OJson switches = OJson::array();
  for (const auto& s : engine.switches()) switches.push_back({{"step", s.step}, {"from", s.from}, {"to", s.to}});
  out["switches"] = switches;
  // Likewise the switch record: this many older switches are not in "switches".
  out["switchesDropped"] = engine.switchesDropped();
  OJson controls = OJson::object();
  for (const std::string& name : engine.input().controlNames()) {
    List codes = engine.input().codes(name);
    controls[name] = codes ? snapshotValue(Value(codes)) : OJson::array();
  }
  out["controls"] = controls;
  // The controls held down at this step, by a key, a pad, a touch or a screen button.
  OJson held = OJson::array();
  for (const std::string& name : engine.input().controlNames())
    if (engine.input().isKeyDown(name)) held.push_back(name);
  out["held"] = held;
  out["camera"] = {{"x", engine.camera().getScreenX()}, {"y", engine.camera().getScreenY()}};
  // What the last drawn frame showed: each text of the drawing handlers (HUD, menus), as drawn,
  // in its colour and strength.
  OJson texts = OJson::array();
  for (const DrawCommand& c : engine.lastFrame().commands)
    if (c.kind == DrawCommand::Kind::Text)
      texts.push_back({{"text", c.text},
                       {"x", c.x},
                       {"y", c.y},
                       {"width", c.w},
                       {"font", c.fontId},
                       {"color", colourText(c.color)},
                       {"alpha", c.alpha}});
  out["frame"] = {{"texts", texts}};
  OJson trace = OJson::array();
  for (const std::string& line : engine.log().lines()) trace.push_back(line);
  out["trace"] = trace;
  return out;
}

bool writeSnapshot(Engine& engine, const std::filesystem::path& file, std::string* error) {
  // Texts from the game may hold bytes that are not UTF-8; they are replaced, not fatal.
  const std::string text = makeSnapshot(engine).dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (out) out << text;
  if (!out || !out.flush()) {
    if (error) *error = "The snapshot could not be written to " + shownText(file.string()) + ".";
    return false;
  }
  return true;
}

}  // namespace dx
