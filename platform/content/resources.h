// Resource definitions loaded from assets/data/resources.json: actor types with their
// animations, bodies, shapes and attached scripts, sounds and fonts.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/script/value.h"

namespace dx {

// One attached script: the class to create, the name it answers to, and its data values
// (keyed by editor name or field name, assigned before init without notification).
struct ScriptUse {
  std::string className;  // "Design_504_504_Walking", "ActorEvents_435", "SceneEvents_76"
  std::string name;       // behaviour name: "Walking"; the class name for event scripts
  bool enabled = true;
  std::vector<std::pair<std::string, Value>> values;
};

// Stand-in look: each animation is drawn as a solid shape with an outline.
struct Animation {
  std::string name;
  int frames = 1;
  double frameMs = 100;  // duration of each frame
  bool looping = true;
  double width = 16, height = 16;  // logical pixels
  uint32_t color = 0xFFFFFF;       // 0xRRGGBB
  uint32_t outline = 0x000000;
  std::string shape = "box";  // "box", "ellipse", "triangle"
  std::string label;          // drawn centred on the shape (menu buttons)
};

struct ShapeDef {
  enum class Kind { Box, Polygon, Circle };
  Kind kind = Kind::Box;
  // Box: offset of its top-left from the actor's top-left, and size; Circle: centre offset
  // and radius in w; Polygon: points relative to the actor's top-left. Logical pixels.
  double x = 0, y = 0, w = 0, h = 0;
  std::vector<std::pair<double, double>> points;
  int group = -1;  // -1: the type's group
  bool sensor = false;
  double density = 1, friction = 0, restitution = 0;
};

struct BodyDef {
  enum class Kind { None, Static, Kinematic, Dynamic };
  Kind kind = Kind::None;
  bool fixedRotation = false;
  bool bullet = false;
  double mass = 0;  // > 0: set the body's mass to this
  double linearDamping = 0;
  double angularDamping = 0;
  bool ignoreGravity = false;
};

struct ActorType {
  int id = 0;
  std::string name;
  std::vector<Animation> animations;
  std::string defaultAnimation;
  BodyDef body;
  std::vector<ShapeDef> shapes;  // empty with a body: one box of the default animation's size
  int group = 0;                 // collision group of the actor
  double alpha = 1;
  std::vector<ScriptUse> scripts;  // the type script (ActorEvents_<id>) first, then behaviours

  const Animation* animation(const std::string& name) const;
};

struct Sound {
  int id = 0;
  std::string name;
  std::string file;  // relative to assets/, empty for a silent clip
  double lengthMs = 0;
};

struct Font {
  int id = 0;
  std::string face;   // a TrueType file path, or empty for the default face
  int pointSize = 8;  // in logical pixels; drawn and measured at this size × the scale
  uint32_t color = 0xFFFFFF;
};

struct Resources {
  std::map<int, ActorType> types;
  std::map<int, Sound> sounds;
  std::map<int, Font> fonts;

  const ActorType* type(int id) const;
  const Sound* sound(int id) const;
  const Sound* soundByName(const std::string& name) const;
  const Font* font(int id) const;
};

}  // namespace dx
