// Reads resources.json: actor types, sounds and fonts (the format is described in
// content_loader.cpp).
#include <set>

#include "platform/content/content_readers.h"

namespace dx {

namespace {

// Turns the parsed root of resources.json into a Resources value, with types, sounds and fonts
// each held in a map by id. Control runs downward: readResources calls readById for each list,
// which hands every entry to readType, readSound or readFont, and readType goes on to the
// animation, body and shape readers. Each reader starts from a default-constructed struct and
// passes its current field values as fallbacks, so a field left out keeps the struct's default.
// The first wrong value throws, so no half-read result is returned.
constexpr int kMaxId = 100000000;
constexpr double kMaxArtSize = 4096;

// The list for the error message grows as the choices are compared, so it is complete exactly when
// none matched, as in: one of "box", "circle", "polygon". The match is exact, including case.
// fail() does not return, which is why nothing follows it.
std::string namedChoice(const JsonCursor& c, std::initializer_list<const char*> choices) {
  const std::string& s = c.text();
  std::string list;
  for (const char* choice : choices) {
    if (s == choice) return s;
    list += std::string(list.empty() ? "" : ", ") + "\"" + choice + "\"";
  }
  c.fail("one of " + list);
}

Animation readAnimation(const JsonCursor& c) {
  c.allowKeys({"name", "frames", "frameMs", "looping", "size", "color", "outline", "shape", "label"});
  Animation a;
  a.name = c.member("name").text();
  a.frames = c.integer("frames", a.frames, 1, 1000);
  a.frameMs = c.number("frameMs", a.frameMs, 1, 600000);
  a.looping = c.boolean("looping", a.looping);
  if (c.has("size")) {
    JsonCursor size = c.member("size");
    auto [w, h] = readPoint(size);
    // readPoint() only bounds the numbers to plus or minus kMaxCoordinate, so the tighter art
    // limits are applied here. [16, 30] passes, [0, 30] is refused, and 4096 itself is still
    // allowed.
    if (w <= 0 || h <= 0 || w > kMaxArtSize || h > kMaxArtSize)
      size.fail("a width and height above 0 and at most " + numberToText(kMaxArtSize));
    a.width = w;
    a.height = h;
  }
  a.color = c.color("color", a.color);
  a.outline = c.color("outline", a.outline);
  if (c.has("shape")) a.shape = namedChoice(c.member("shape"), {"box", "ellipse", "triangle"});
  a.label = c.text("label", a.label);
  return a;
}

// A body that is present must state its kind; the other fields are optional.
BodyDef readBody(const JsonCursor& c) {
  c.allowKeys({"kind", "fixedRotation", "bullet", "mass", "linearDamping", "angularDamping", "ignoreGravity"});
  BodyDef b;
  std::string kind = namedChoice(c.member("kind"), {"none", "static", "kinematic", "dynamic"});
  // namedChoice() has already refused unknown texts, so the last branch can only mean "none". A
  // new kind has to be added both to that list and here, or it would silently become None.
  b.kind = kind == "static"      ? BodyDef::Kind::Static
           : kind == "kinematic" ? BodyDef::Kind::Kinematic
           : kind == "dynamic"   ? BodyDef::Kind::Dynamic
                                 : BodyDef::Kind::None;
  b.fixedRotation = c.boolean("fixedRotation", b.fixedRotation);
  b.bullet = c.boolean("bullet", b.bullet);
  b.mass = c.number("mass", b.mass, 0, 1e6);
  b.linearDamping = c.number("linearDamping", b.linearDamping, 0, 1e6);
  b.angularDamping = c.number("angularDamping", b.angularDamping, 0, 1e6);
  b.ignoreGravity = c.boolean("ignoreGravity", b.ignoreGravity);
  return b;
}

// The kind is read first because it decides which keys are allowed: an "r" on a box or a "w" on a
// circle is an error, not an ignored field.
ShapeDef readShape(const JsonCursor& c) {
  ShapeDef s;
  std::string kind = namedChoice(c.member("kind"), {"box", "circle", "polygon"});
  if (kind == "box") {
    c.allowKeys({"kind", "x", "y", "w", "h", "group", "sensor", "density", "friction", "restitution"});
    s.kind = ShapeDef::Kind::Box;
    s.w = c.member("w").number(0.01, kMaxArtSize);
    s.h = c.member("h").number(0.01, kMaxArtSize);
  } else if (kind == "circle") {
    c.allowKeys({"kind", "x", "y", "r", "group", "sensor", "density", "friction", "restitution"});
    s.kind = ShapeDef::Kind::Circle;
    // A circle has no field of its own for the radius: it is kept in w, and h stays at its
    // default.
    s.w = c.member("r").number(0.01, kMaxArtSize);
  } else {
    c.allowKeys({"kind", "points", "group", "sensor", "density", "friction", "restitution"});
    s.kind = ShapeDef::Kind::Polygon;
    JsonCursor points = c.member("points");
    // arraySize() enforces the upper limit of 8, so only the lower one is left to check.
    std::size_t n = points.arraySize(8);
    if (n < 3) points.fail("a list of 3 to 8 points");
    for (std::size_t i = 0; i < n; ++i) s.points.push_back(readPoint(points.item(i)));
  }
  // These fields are read for all three kinds. A polygon may not have "x" or "y", so for it these
  // two calls just give back the defaults.
  s.x = c.number("x", s.x, -kMaxArtSize, kMaxArtSize);
  s.y = c.number("y", s.y, -kMaxArtSize, kMaxArtSize);
  s.group = c.integer("group", s.group, -1, 1000000);
  s.sensor = c.boolean("sensor", s.sensor);
  s.density = c.number("density", s.density, 0, 1e6);
  s.friction = c.number("friction", s.friction, 0, 1e6);
  s.restitution = c.number("restitution", s.restitution, 0, 1e6);
  return s;
}

ActorType readType(const JsonCursor& c) {
  c.allowKeys({"id", "name", "group", "alpha", "animations", "defaultAnimation", "body", "shapes", "scripts"});
  ActorType t;
  t.id = c.member("id").integer(0, kMaxId);
  t.name = c.text("name", "");
  t.group = c.integer("group", t.group, 0, 1000000);
  t.alpha = c.number("alpha", t.alpha, 0, 1);
  if (c.has("animations")) {
    JsonCursor list = c.member("animations");
    std::set<std::string> names;
    for (std::size_t i = 0, n = list.arraySize(kMaxEntries); i < n; ++i) {
      t.animations.push_back(readAnimation(list.item(i)));
      // The entry is already in the list when a repeated name is found; that does no harm because
      // the fault abandons the whole type.
      if (!names.insert(t.animations.back().name).second) list.item(i).member("name").fail("a name not used before");
    }
  }
  // This must come after the animations are read, since the name is looked up among them. A type
  // without animations may not name a default, and then the field keeps its initial value.
  if (c.has("defaultAnimation")) {
    t.defaultAnimation = c.member("defaultAnimation").text();
    if (!t.animation(t.defaultAnimation)) c.member("defaultAnimation").fail("the name of one of the animations");
  } else if (!t.animations.empty()) {
    t.defaultAnimation = t.animations.front().name;
  }
  if (c.has("body")) t.body = readBody(c.member("body"));
  if (c.has("shapes")) {
    JsonCursor list = c.member("shapes");
    for (std::size_t i = 0, n = list.arraySize(64); i < n; ++i) t.shapes.push_back(readShape(list.item(i)));
  }
  if (c.has("scripts")) t.scripts = readScripts(c.member("scripts"));
  return t;
}

Sound readSound(const JsonCursor& c) {
  c.allowKeys({"id", "name", "file", "lengthMs"});
  Sound s;
  s.id = c.member("id").integer(0, kMaxId);
  s.name = c.text("name", "");
  s.file = c.text("file", "");
  // The mixer opens this path: keep it inside the assets folder.
  bool escapes = !s.file.empty() && s.file.front() == '/';
  // The path is compared part by part, so "sounds/../x.wav" is refused even though it would end up
  // inside the folder, while a name such as "a..b.wav" passes.
  for (const auto& part : std::filesystem::path(s.file)) escapes = escapes || part == "..";
  // An empty file name never sets escapes, so the "file" member is sure to exist when the
  // complaint asks for it.
  if (escapes) c.member("file").fail("a path inside the assets folder");
  s.lengthMs = c.number("lengthMs", s.lengthMs, 0, 3600000);
  return s;
}

Font readFont(const JsonCursor& c) {
  c.allowKeys({"id", "face", "pointSize", "color"});
  Font f;
  f.id = c.member("id").integer(0, kMaxId);
  f.face = c.text("face", "");
  f.pointSize = c.integer("pointSize", f.pointSize, 1, 256);
  f.color = c.color("color", f.color);
  return f;
}

// Reads a list of entries keyed by their "id"; an id given twice is an error.
template <typename T, typename Read>
void readById(const JsonCursor& root, const char* key, std::map<int, T>& out, Read read) {
  // An absent list is not an error and leaves the map as it was.
  if (!root.has(key)) return;
  JsonCursor list = root.member(key);
  for (std::size_t i = 0, n = list.arraySize(kMaxEntries); i < n; ++i) {
    T entry = read(list.item(i));
    // The id is copied out first, so the key does not depend on an entry that is being moved into
    // the map.
    int id = entry.id;
    // emplace() does not replace an existing entry, so its second result reveals the repeat. Each
    // list has its own map, so a sound and a font may share an id.
    if (!out.emplace(id, std::move(entry)).second) list.item(i).member("id").fail("an id not used before");
  }
}

}  // namespace

Resources readResources(const JsonCursor& root) {
  root.allowKeys({"types", "sounds", "fonts"});
  Resources r;
  readById(root, "types", r.types, readType);
  readById(root, "sounds", r.sounds, readSound);
  readById(root, "fonts", r.fonts, readFont);
  return r;
}

}  // namespace dx
