/*
 * Loads scenes, resources and game data through ContentLoader, first from the committed assets and
 * then from small files written for a single case. Each load fills an object passed in and returns
 * either nothing or an error made of a file, a place in its JSON and what was expected there. The
 * tests on real content hold it to the ids, names and sizes the game counts on. Those on written
 * files check the reading rules, mostly from tables of one broken file per row, and that a refused
 * file leaves the caller's object as it was. One test measures how reading time grows with the
 * file.
 */
#include "platform/content/content_loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "config/scene_table.h"
#include "platform/content/content_json.h"
#include "support/fresh_folder.h"

namespace dx {
namespace {

const std::filesystem::path kDataDir = std::filesystem::path(DX_SOURCE_DIR) / "assets" / "data";

// Takes the tutorial or a name of two characters that starts with a digit, such as "1A"; the
// second character is not looked at. The cast is needed because isdigit is undefined for negative
// values.
bool isMission(const std::string& name) {
  return name == "Tutorial" || (name.size() == 2 && std::isdigit(static_cast<unsigned char>(name[0])));
}

// The values are a list of pairs, to keep the order of the file, so the search is linear and the
// first match wins. The pointer leads into that list and holds only while the list is unchanged;
// an unknown name gives nullptr.
const Value* findValue(const std::vector<std::pair<std::string, Value>>& values, const std::string& name) {
  for (const auto& [n, v] : values)
    if (n == name) return &v;
  return nullptr;
}

// With an empty path its part of the message disappears, colon included.
TEST(ContentErrorTest, MessageNamesFilePathAndExpectation) {
  EXPECT_EQ((ContentError{"scene-39.json", "/actors/3/type", "a number"}.message()),
            "scene-39.json: /actors/3/type: expected a number");
  EXPECT_EQ((ContentError{"game.json", "", "an existing file"}.message()), "game.json: expected an existing file");
}

// --- The committed content --------------------------------------------------------------

class RealContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto error = loader.loadResources(resources);
    // Stops the test here, so its body never runs on half-loaded resources.
    ASSERT_FALSE(error) << error->message();
  }
  ContentLoader loader{kDataDir};
  Resources resources;
};

TEST_F(RealContentTest, EverySceneLoadsWithItsIdNameAndKnownTypes) {
  ASSERT_FALSE(sceneTable().empty());
  // The compiled scene table leads the loop, so a scene listed there without a file fails.
  for (const auto& [id, cname] : sceneTable()) {
    const std::string name = cname;
    SCOPED_TRACE(name);
    ASSERT_TRUE(loader.sceneExists(id));
    SceneData scene;
    auto error = loader.loadScene(id, scene);
    ASSERT_FALSE(error) << error->message();
    EXPECT_EQ(scene.id, id);
    EXPECT_EQ(scene.name, name);
    // Scenes name actor types by number only, so this is where a placed actor with no type in the
    // resources shows up.
    for (const PlacedActor& a : scene.actors) EXPECT_TRUE(resources.type(a.typeId)) << "actor " << a.id;
    for (const TileLayer& layer : scene.tileLayers)
      for (const Tile& t : layer.tiles) {
        // The right edge of a tile is (col + 1) * width: in a scene 960 wide with tiles of 16,
        // column 59 is the last that fits.
        EXPECT_LE((t.col + 1) * scene.tileWidth, scene.width);
        EXPECT_LE((t.row + 1) * scene.tileHeight, scene.height);
      }
    // Scenes fall into three kinds: levels with gravity and terrain, the deep shaft, and the rest,
    // which fill exactly one screen with the camera at its origin.
    if (isMission(name) || name == "speedtester") {  // the catalogue level is built as a mission
      EXPECT_GT(scene.gravityY, 0);
      EXPECT_FALSE(scene.tileLayers.empty());
    } else if (name == "speedtester 3") {  // the developers' lift bench: a shaft deeper than the screen
      EXPECT_EQ(scene.width, 480);
      EXPECT_GT(scene.height, 320);
      EXPECT_EQ(scene.cameraY, 0);
    } else {
      EXPECT_EQ(scene.width, 480);
      EXPECT_EQ(scene.height, 320);
      EXPECT_EQ(scene.cameraX, 0);
      EXPECT_EQ(scene.cameraY, 0);
    }
  }
  // Ids without a scene must be reported as missing, or sceneExists could pass above by accepting
  // everything.
  EXPECT_FALSE(loader.sceneExists(45));
  EXPECT_FALSE(loader.sceneExists(123));
}

TEST_F(RealContentTest, TheCatalogueLevelHasTerrainAndTheActorsScriptsAddress) {
  SceneData scene;
  ASSERT_FALSE(loader.loadScene(20, scene));  // "speedtester": one of every type
  EXPECT_EQ(scene.width, 60 * 16);
  EXPECT_EQ(scene.height, 20 * 16);
  ASSERT_EQ(scene.tileLayers.size(), 1u);
  // Cells are put in a set by column and row, so single places can be looked up whatever the order
  // of the tiles.
  std::set<std::pair<int, int>> solid;
  for (const Tile& t : scene.tileLayers[0].tiles)
    if (t.solid) solid.insert({t.col, t.row});
  EXPECT_TRUE(solid.count({5, 18}));    // floor
  // The scene is 20 rows high, so rows 18 and 19 both have to be open for the pit to reach the
  // bottom.
  EXPECT_FALSE(solid.count({27, 18}));  // the pit
  EXPECT_FALSE(solid.count({27, 19}));
  EXPECT_TRUE(solid.count({12, 10}));  // ceiling piece
  std::set<int> types;
  for (const PlacedActor& a : scene.actors) types.insert(a.typeId);
  for (int t : {634, 1076, 1213, 725, 514, 537, 961, 1235}) EXPECT_TRUE(types.count(t)) << t;
  std::set<std::string> regions;
  for (const RegionDef& r : scene.regions) regions.insert(r.name);
  EXPECT_TRUE(regions.count("Checkpoint 2"));
  EXPECT_TRUE(regions.count("Checkpoint 3"));

  SceneData tall;
  ASSERT_FALSE(loader.loadScene(108, tall));  // a flare is thrown at (510, 4264)
  EXPECT_GE(tall.height, 4300);
}

TEST_F(RealContentTest, TypesSoundsAndFontsMatchWhatTheGameNeeds) {
  const ActorType* hero = resources.type(1181);
  ASSERT_TRUE(hero);
  EXPECT_EQ(hero->body.kind, BodyDef::Kind::Dynamic);
  EXPECT_TRUE(hero->body.fixedRotation);
  EXPECT_EQ(hero->body.mass, 1);
  EXPECT_EQ(hero->group, 0);
  // The default animation is checked along with the fixed names, as it must be one the type really
  // has.
  for (const char* a : {"Death", "Climb", "Climb Idle", hero->defaultAnimation.c_str()})
    EXPECT_TRUE(hero->animation(a)) << a;

  const ActorType* beast = resources.type(1213);
  ASSERT_TRUE(beast);
  // Groups are gathered per shape, because the shapes of one actor can belong to different groups
  // and so touch different things.
  std::set<int> groups;
  for (const ShapeDef& s : beast->shapes) groups.insert(s.group);
  EXPECT_EQ(groups, (std::set<int>{4, 27}));
  for (int sensorType : {634, 979, 1028, 1030, 555}) {
    const ActorType* t = resources.type(sensorType);
    ASSERT_TRUE(t) << sensorType;
    // Fatal, because the first shape is read next.
    ASSERT_FALSE(t->shapes.empty());
    EXPECT_TRUE(t->shapes[0].sensor) << sensorType;
  }
  EXPECT_EQ(resources.type(1097)->body.kind, BodyDef::Kind::None);

  ASSERT_TRUE(resources.sound(714));
  EXPECT_EQ(resources.sound(714)->file, "sounds/714.wav");
  ASSERT_TRUE(resources.soundByName("m_Main"));
  // The lookup by name has to lead to the sound's id, as the two ways of asking share one set of
  // sounds.
  EXPECT_EQ(resources.soundByName("m_Main")->id, 1173);
  EXPECT_TRUE(resources.soundByName("z_ZM1_death"));
  // An exact count: adding or removing a font in the content means changing this number as well.
  EXPECT_EQ(resources.fonts.size(), 15u);
  EXPECT_FALSE(resources.font(1));
}

TEST_F(RealContentTest, GameDataHoldsDefaultsInOrderAndTheContactPairs) {
  GameData game;
  auto error = loader.loadGame(game);
  ASSERT_FALSE(error) << error->message();
  ASSERT_FALSE(game.attributeDefaults.empty());
  // The defaults keep the order of the file, so the first entry is known.
  EXPECT_EQ(game.attributeDefaults.front().first, "IsMobile");
  const Value* easy = findValue(game.attributeDefaults, "DifficultyEasy");
  ASSERT_TRUE(easy);
  EXPECT_TRUE(isStrictTrue(*easy));
  ASSERT_TRUE(findValue(game.attributeDefaults, "AppVersion"));
  EXPECT_EQ(findValue(game.attributeDefaults, "AppVersion")->text(), "0.81.0");
  ASSERT_TRUE(findValue(game.attributeDefaults, "Keyboard_List"));
  EXPECT_EQ(findValue(game.attributeDefaults, "Keyboard_List")->list().size(), 9u);
  EXPECT_EQ(game.groupNames.at(0), "Players");
  // A pair is stored once and in either order, so both ways round are compared.
  auto touches = [&](int a, int b) {
    for (auto [x, y] : game.collidingGroups)
      if ((x == a && y == b) || (x == b && y == a)) return true;
    return false;
  };
  EXPECT_TRUE(touches(0, 1));
  EXPECT_TRUE(touches(20, 27));
  EXPECT_TRUE(touches(32, 5));
  EXPECT_FALSE(touches(0, 20));  // the hero's own bullets pass through him
}

// The ranges a saved game keeps to come from the game data: a flag for every boolean default,
// the highest weapon within those the game has, and the highest mission opened from the first
// on without a ceiling (the developers' keys raise it past the last mission).
TEST_F(RealContentTest, GameDataBoundsTheSavedNumbersAndMakesEveryBooleanAFlag) {
  GameData game;
  auto error = loader.loadGame(game);
  ASSERT_FALSE(error) << error->message();
  for (const auto& [name, value] : game.attributeDefaults) {
    // Only booleans are promised a flag range; the other kinds are passed over here.
    if (!value.isBool()) continue;
    ASSERT_TRUE(game.attributeRanges.count(name)) << name;
    EXPECT_EQ(game.attributeRanges.at(name).kind, AttributeRange::Kind::Flag) << name;
  }
  const AttributeRange& level = game.attributeRanges.at("LevelUnlock");
  EXPECT_TRUE(level.whole);
  EXPECT_EQ(level.min, 1);
  // A range without a maximum gets kLargest, which stands for no ceiling.
  EXPECT_EQ(level.max, AttributeRange::kLargest);
  EXPECT_EQ(game.attributeRanges.at("WeaponUnlock").max, 8);
  for (const char* count : {"Ammunition", "Grenades", "Flares", "TotalKills", "TotalDeaths", "TotalMisses"}) {
    EXPECT_TRUE(game.attributeRanges.at(count).whole) << count;
    EXPECT_EQ(game.attributeRanges.at(count).min, 0) << count;
  }
}

// --- Hand-written files -------------------------------------------------------------------

class ContentFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { dir = folder.path(); }
  // Binary mode keeps the bytes as given, line ends included. The stream is a temporary that
  // closes at the end of the statement, so the file is complete before a loader opens it.
  void write(const std::string& name, const std::string& text) { std::ofstream(dir / name, std::ios::binary) << text; }

  // Held as a member so that it lasts as long as the test that writes into it.
  testing::FreshFolder folder{"dx-content"};
  std::filesystem::path dir;
};

TEST_F(ContentFilesTest, WellFormedSceneBecomesSceneData) {
  // One scene using most fields at once. The dots and blanks in the rows have no legend entry and
  // mean empty cells. The first script gives neither a name nor an enabled flag, to show what they
  // default to.
  write("scene-7.json", R"({"id": 7, "name": "Yard", "size": [64, 32], "gravity": [0, 60],
    "tileSize": [16, 16], "background": "#102030", "camera": [8, 0],
    "tileLayers": [{"name": "0", "alpha": 0.5, "rows": ["#..=", "##  "],
                    "legend": {"#": {"color": "#777777"}, "=": {"solid": false, "color": "#AA0000"}}}],
    "regions": [{"id": 6, "name": "Exit", "x": 48, "y": 0, "w": 16, "h": 32}],
    "actors": [{"id": 3, "type": 514, "x": 10.5, "y": 2, "layer": "BACK",
                "values": {"Walking": {"Max Walking Speed": 20}}}],
    "scripts": [{"class": "SceneEvents_7"},
                {"class": "Design_504_504_Walking", "name": "Walking", "enabled": false,
                 "values": {"Max Walking Speed": 20, "Sound": 714, "Disable Statuses": ["Is Ducking?", null, true]}}]})");
  SceneData s;
  auto error = ContentLoader(dir).loadScene(7, s);
  ASSERT_FALSE(error) << error->message();
  EXPECT_EQ(s.background, 0x102030u);
  EXPECT_EQ(s.cameraX, 8);
  ASSERT_EQ(s.tileLayers.size(), 1u);
  const auto& tiles = s.tileLayers[0].tiles;
  // Tiles are listed row by row with the empty cells left out: columns 0 and 3 of row 0, then
  // columns 0 and 1 of row 1. That puts the "=" at index 1 and the last "#" at index 3.
  ASSERT_EQ(tiles.size(), 4u);
  EXPECT_EQ(tiles[1].col, 3);
  EXPECT_EQ(tiles[1].row, 0);
  // The legend turns solid off for "=", while "#" says nothing about it and is solid.
  EXPECT_FALSE(tiles[1].solid);
  EXPECT_EQ(tiles[1].color, 0xAA0000u);
  EXPECT_EQ(tiles[3].col, 1);
  EXPECT_EQ(tiles[3].row, 1);
  EXPECT_TRUE(tiles[3].solid);
  ASSERT_EQ(s.actors.size(), 1u);
  EXPECT_EQ(s.actors[0].layer, BACK);
  // An actor's values are grouped by script name, and within a script they are a list in file
  // order.
  EXPECT_EQ(s.actors[0].values.at("Walking").at(0).second.number(), 20);
  ASSERT_EQ(s.scripts.size(), 2u);
  // A script without a name goes by its class, and it is enabled unless the file says otherwise.
  EXPECT_EQ(s.scripts[0].name, "SceneEvents_7");
  EXPECT_TRUE(s.scripts[0].enabled);
  const ScriptUse& walking = s.scripts[1];
  EXPECT_FALSE(walking.enabled);
  ASSERT_EQ(walking.values.size(), 3u);
  EXPECT_EQ(walking.values[1].first, "Sound");  // file order is kept
  // A list may mix kinds, and a null in it keeps its place instead of being dropped.
  const ValueVector& statuses = walking.values[2].second.list();
  ASSERT_EQ(statuses.size(), 3u);
  EXPECT_EQ(statuses[0].text(), "Is Ducking?");
  EXPECT_TRUE(statuses[1].isNull());
  EXPECT_TRUE(statuses[2].boolean());
}

// Test names may hold only letters, digits and underscores, so "bad json" becomes "bad_json".
// Labels must still differ after this change, as the framework refuses two tests of one name.
template <typename Case>
std::string caseName(const ::testing::TestParamInfo<Case>& p) {
  std::string n = p.param.label;
  for (char& c : n)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return n;
}

// One broken scene and the error it has to give. The path must match in full, the expectation only
// in part, so its wording can grow around the given words.
struct BadScene {
  const char* label;
  const char* text;  // scene-7.json, or nullptr for no file
  const char* path;
  const char* expected;  // a part of the expectation
};

class BadSceneTest : public ContentFilesTest, public ::testing::WithParamInterface<BadScene> {};

// Joins string literals at compile time, so the body must be a literal too. The fixed part ends in
// a comma, which means the body needs at least one field.
#define SCENE(body) R"({"id": 7, "name": "Yard", "size": [64, 32], )" body "}"
// Gives the actor its required fields and ends in a comma, so the argument adds at least one more.
// A field given again here makes a repeated key.
#define ONE_ACTOR(fields) SCENE(R"("actors": [{"id": 1, "type": 514, "x": 0, "y": 0, )" fields "}]")

std::string repeated(int n, const std::string& piece) {
  std::string out;
  for (int i = 0; i < n; ++i) out += piece;
  return out;
}
// The brackets are never closed, so the depth has to be noticed on the way down, before the broken
// end is reached. Both strings are named constants because the table below keeps pointers into
// them, and they stand above it so that they are built first.
const std::string kNestedTooDeep = R"({"id": 7, "a": )" + repeated(100000, "[");
// The outer object is level 1 and the list at /a is level 2, so 255 steps further is level 257,
// the first past the limit of 256.
const std::string kTooDeepAt = "/a" + repeated(255, "/0");

// Errors the JSON parser finds itself, such as 1e999, which no double can hold, come with an empty
// path; the others name the exact entry. A missing required field is named by the path it would
// have had. In the list case nine lists are nested: /L is the first, so eight steps down is the
// ninth, one past the limit of 8.
const BadScene kBadScenes[] = {
    {"missing file", nullptr, "", "an existing file"},
    {"bad json", R"({"id": 7, "name": )", "", "valid JSON"},
    {"not an object", "[1, 2]", "", "an object"},
    {"wrong id", R"({"id": 8, "name": "Yard"})", "/id", "7, the id in the file name"},
    {"missing name", R"({"id": 7})", "/name", "required"},
    {"unknown field", SCENE(R"("sise": 1)"), "/sise", "one of the fields"},
    {"key twice", R"({"id": 7, "name": "a", "name": "b"})", "/name", "each key only once"},
    {"key twice in an actor", ONE_ACTOR(R"("layer": "BACK", "type": 515)"), "/actors/0/type", "each key only once"},
    {"wrong kind", SCENE(R"("actors": [{"id": 1, "type": "514", "x": 0, "y": 0}])"), "/actors/0/type",
     "a whole number"},
    {"fractional id", SCENE(R"("actors": [{"id": 1.5, "type": 514, "x": 0, "y": 0}])"), "/actors/0/id",
     "a whole number"},
    {"unknown layer", ONE_ACTOR(R"("layer": "TOP")"), "/actors/0/layer", "one of \"FRONT\", \"MIDDLE\", \"BACK\""},
    {"duplicate actor id",
     SCENE(R"("actors": [{"id": 1, "type": 514, "x": 0, "y": 0}, {"id": 1, "type": 514, "x": 0, "y": 0}])"),
     "/actors/1/id", "an id not used before"},
    {"number too large", ONE_ACTOR(R"("layer": "BACK", "values": {"W": {"v": 1e999}})"), "", "valid JSON"},
    {"object among values", SCENE(R"("scripts": [{"class": "Walk", "values": {"Sound": {"id": 714}}}])"),
     "/scripts/0/values/Sound", "not an object"},
    {"nesting too deep for any file", kNestedTooDeep.c_str(), kTooDeepAt.c_str(), "nested at most 256 deep"},
    {"lists nested too deep", SCENE(R"("scripts": [{"class": "W", "values": {"L": [[[[[[[[[1]]]]]]]]]}}])"),
     "/scripts/0/values/L/0/0/0/0/0/0/0/0", "nested at most 8 deep"},
    {"script without class", SCENE(R"("scripts": [{"name": "Walking"}])"), "/scripts/0/class", "required"},
    {"row of the wrong width", SCENE(R"("tileLayers": [{"name": "0", "rows": ["##..", "#."], "legend": {"#": {}}}])"),
     "/tileLayers/0/rows/1", "a row of 4 characters"},
    {"character not in legend", SCENE(R"("tileLayers": [{"name": "0", "rows": ["#x"], "legend": {"#": {}}}])"),
     "/tileLayers/0/rows/0", "characters of the legend (column 1)"},
    {"grid outside the scene", SCENE(R"("tileLayers": [{"name": "0", "rows": ["#####"], "legend": {"#": {}}}])"),
     "/tileLayers/0/rows", "fits inside the scene"},
    {"long legend key", SCENE(R"("tileLayers": [{"name": "0", "legend": {"##": {}}}])"), "/tileLayers/0/legend/##",
     "one character"},
    {"bad colour", SCENE(R"("background": "#12345G")"), "/background", "#RRGGBB"},
    {"zero size", R"({"id": 7, "name": "Yard", "size": [0, 32]})", "/size", "above 0"},
    {"point not a pair", SCENE(R"("gravity": [0])"), "/gravity", "a pair of numbers"},
    {"duplicate region", SCENE(R"("regions": [{"id": 0, "x": 0, "y": 0, "w": 1, "h": 1},
                                              {"id": 0, "x": 0, "y": 0, "w": 1, "h": 1}])"),
     "/regions/1/id", "an id not used before"},
};

// Each row becomes a test of its own, named by its label, so one bad row does not hide the others.
INSTANTIATE_TEST_SUITE_P(Cases, BadSceneTest, ::testing::ValuesIn(kBadScenes), caseName<BadScene>);

TEST_P(BadSceneTest, NamesFilePathAndExpectationAndLeavesTheSceneAlone) {
  const BadScene& c = GetParam();
  // A row without text writes no file, which is how the missing file is tested.
  if (c.text) write("scene-7.json", c.text);
  SceneData scene;
  // A mark to find again at the end: a failed load must not change even the fields it had already
  // read.
  scene.name = "untouched";
  auto error = ContentLoader(dir).loadScene(7, scene);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->file, "scene-7.json");
  EXPECT_EQ(error->path, c.path);
  EXPECT_NE(error->expected.find(c.expected), std::string::npos) << error->message();
  EXPECT_EQ(scene.name, "untouched");
}

// A text of the content past the limit is an error naming the file and the place, so a huge
// entry never reaches a screen that would measure and draw it every step.
TEST_F(ContentFilesTest, ATextPastTheLimitNamesFileAndPlace) {
  // The limit counts bytes and is itself allowed, so the pair sits exactly on it and one past it.
  const std::string fits(kMaxContentTextBytes, 'a'), over(kMaxContentTextBytes + 1, 'a');
  write("game.json", R"({"attributes": {"Credits": ["ok", ")" + fits + R"("]}})");
  GameData game;
  EXPECT_FALSE(ContentLoader(dir).loadGame(game));
  write("game.json", R"({"attributes": {"Credits": ["ok", ")" + over + R"("]}})");
  GameData refused;
  auto error = ContentLoader(dir).loadGame(refused);
  ASSERT_TRUE(error);
  // The place ends in 1 because the long text is the second entry of the list, after "ok".
  EXPECT_EQ(error->message(), "game.json: /attributes/Credits/1: expected a text of at most " +
                                  std::to_string(kMaxContentTextBytes) + " bytes, not " +
                                  std::to_string(kMaxContentTextBytes + 1));
  EXPECT_TRUE(refused.attributeDefaults.empty());
  // The longest text the game's own content holds fits many times over.
  EXPECT_GE(kMaxContentTextBytes, 50u * 150u);
}

// Keys are texts too: an attribute named with megabytes would load and then make every save
// too large to write. The message names the place by the key's start, cut short.
TEST_F(ContentFilesTest, AKeyPastTheLimitNamesFileAndPlace) {
  // The key of 8 MiB stays below the 16 MiB allowed for a file, so the rule for keys has to refuse
  // it and not the one for file size.
  const std::string fits(kMaxContentTextBytes, 'k'), over(kMaxContentTextBytes + 1, 'k'), huge(8u << 20, 'k');
  struct Case {
    const char* what;
    const char* file;
    std::string text;
    std::string place;  // the message's start; empty: loads
  };
  // Puts the key among the values of a script, deep inside a scene, where the same limit has to
  // hold.
  const auto scene = [](const std::string& key) {
    return R"({"id": 7, "name": "Yard", "size": [32, 32], "scripts": [{"class": "C", "values": {")" + key +
           R"(": 1}}]})";
  };
  const Case cases[] = {
      {"an attribute at the limit", "game.json", R"({"attributes": {")" + fits + R"(": 1}})", ""},
      {"an attribute one byte over", "game.json", R"({"attributes": {")" + over + R"(": 1}})",
       "game.json: /attributes/kkkk"},
      {"an attribute of 8 MiB", "game.json", R"({"attributes": {")" + huge + R"(": 1}})",
       "game.json: /attributes/kkkk"},
      {"a key at the top", "game.json", R"({")" + over + R"(": 1})", "game.json: /kkkk"},
      {"a script value's name in a scene", "scene-7.json", scene(over), "scene-7.json: /scripts/0/values/kkkk"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write(c.file, c.text);
    std::optional<ContentError> error;
    // The file name picks the loader call, and both kinds of error end in the same variable for
    // the checks below.
    if (std::string(c.file) == "game.json") {
      GameData game;
      error = ContentLoader(dir).loadGame(game);
    } else {
      SceneData scene7;
      error = ContentLoader(dir).loadScene(7, scene7);
    }
    if (c.place.empty()) {
      EXPECT_FALSE(error) << error->message();
      continue;
    }
    ASSERT_TRUE(error);
    const std::string message = error->message();
    // Searching backwards from position 0 can match only at the start, so this tests a prefix.
    EXPECT_EQ(message.rfind(c.place, 0), 0u) << message;
    EXPECT_NE(message.find(": expected a key of at most " + std::to_string(kMaxContentTextBytes) + " bytes, not "),
              std::string::npos)
        << message;
    // At least 32 characters of the key must stand before the ellipsis, enough to find it in the
    // file.
    EXPECT_NE(message.find(std::string(32, 'k') + "…: expected"), std::string::npos) << "named by its start";
    EXPECT_LT(message.size(), 200u) << "the key is not repeated whole";
  }
}

TEST_F(ContentFilesTest, OversizedFileIsRefusedUnread) {
  // These are 17 MiB of blanks, which is no valid JSON either. The message about the size shows
  // that the size is checked before the text is parsed.
  write("scene-7.json", std::string(17u << 20, ' '));
  SceneData scene;
  auto error = ContentLoader(dir).loadScene(7, scene);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->message(), "scene-7.json: expected a file of at most 16 MiB");
}

// Reading a file takes time in proportion to its length: four times the entries take
// about four times as long, never sixteen. Timed as a ratio so a slow machine cannot fail it.
TEST_F(ContentFilesTest, ReadingTimeGrowsInProportionToTheFile) {
  struct Case {
    const char* label;
    std::function<std::string(int)> scene;  // a scene with n entries in one list or object
  };
  // Puts a comma before each entry but the first, so three empty actors become "{},{},{}" and no
  // comma is left at the end.
  auto joined = [](int n, const std::function<std::string(int)>& entry) {
    std::string out;
    for (int i = 0; i < n; ++i) out.append(i ? "," : "").append(entry(i));
    return out;
  };
  const std::string kHead = R"({"id": 7, "name": "Yard", "size": [64, 32], )";
  const std::vector<Case> cases = {
      {"a long list of empty actors",
       [&](int n) { return kHead + R"("actors": [)" + joined(n, [](int) { return std::string("{}"); }) + "]}"; }},
      {"a script with many values",
       [&](int n) {
         // The names v0, v1 and so on all differ, as a repeated key is refused. Looking for
         // repeats is also where a reader could turn quadratic.
         return kHead + R"("scripts": [{"class": "W", "values": {)" +
                joined(n, [](int i) { return "\"v" + std::to_string(i) + "\": " + std::to_string(i); }) + "}}]}";
       }},
  };
  // This thread's own processor time, best of several runs, small and large taken in turns:
  // a busy machine neither steals from one size alone nor passes for a quadratic reader.
  auto threadSeconds = [] {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
  };
  auto bestTimes = [&](const std::string& smallText, const std::string& largeText) {
    // Starts far above any real time, so the first run always replaces it.
    double best[2] = {1e9, 1e9};
    for (int run = 0; run < 7; ++run) {
      for (int which = 0; which < 2; ++which) {
        // The file is written before the clock starts, so only the loading is measured. The result
        // of the load is not looked at, since only its time counts.
        write("scene-7.json", which ? largeText : smallText);
        SceneData scene;
        const double start = threadSeconds();
        ContentLoader(dir).loadScene(7, scene);
        best[which] = std::min(best[which], threadSeconds() - start);
      }
    }
    return std::pair{best[0], best[1]};
  };
  // Eight times the entries: linear reading takes about 8 times as long, quadratic 64 times.
  constexpr int kSmall = 10000, kFactor = 8;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const auto [small, large] = bestTimes(c.scene(kSmall), c.scene(kFactor * kSmall));
    // The bound is 3 * 8 = 24, which leaves linear reading three times its expected 8 for noise
    // and is still well below the 64 of a quadratic reader.
    EXPECT_LT(large / small, 3.0 * kFactor)
        << small << " s for " << kSmall << " entries, " << large << " s for " << kFactor << " times as many";
  }
}

// Like BadScene, but the row also names its file, which decides whether resources or game data are
// loaded. The text is never null here.
struct BadFile {
  const char* label;
  const char* file;
  const char* text;
  const char* path;
  const char* expected;
};

class BadResourcesOrGameTest : public ContentFilesTest, public ::testing::WithParamInterface<BadFile> {};

// Some rules depend on other parts of the same file: a contact needs its groups named, and a range
// needs an attribute with a number default that lies inside it. The pairs [0, 1] and [1, 0] count
// as the same contact. Shape fields depend on the kind, so a circle may not have a width. Group
// ids are object keys and so arrive as text, which is why "hero" has to be refused as a number.
const BadFile kBadFiles[] = {
    {"duplicate type", "resources.json", R"({"types": [{"id": 1}, {"id": 1}]})", "/types/1/id",
     "an id not used before"},
    {"unknown default animation", "resources.json",
     R"({"types": [{"id": 1, "animations": [{"name": "a"}], "defaultAnimation": "b"}]})", "/types/0/defaultAnimation",
     "one of the animations"},
    {"duplicate animation", "resources.json", R"({"types": [{"id": 1, "animations": [{"name": "a"}, {"name": "a"}]}]})",
     "/types/0/animations/1/name", "a name not used before"},
    {"bad body kind", "resources.json", R"({"types": [{"id": 1, "body": {"kind": "floppy"}}]})", "/types/0/body/kind",
     "\"dynamic\""},
    {"polygon of two points", "resources.json",
     R"({"types": [{"id": 1, "shapes": [{"kind": "polygon", "points": [[0, 0], [1, 1]]}]}]})",
     "/types/0/shapes/0/points", "3 to 8 points"},
    {"circle with a width", "resources.json",
     R"({"types": [{"id": 1, "shapes": [{"kind": "circle", "w": 3, "r": 3}]}]})", "/types/0/shapes/0/w",
     "one of the fields"},
    {"sound outside assets", "resources.json", R"({"sounds": [{"id": 1, "file": "../../etc/passwd"}]})",
     "/sounds/0/file", "inside the assets folder"},
    {"font size", "resources.json", R"({"fonts": [{"id": 1, "pointSize": 0}]})", "/fonts/0/pointSize", "from 1 to 256"},
    {"attribute object", "game.json", R"({"attributes": {"Ammo": {"n": 1}}})", "/attributes/Ammo", "not an object"},
    {"group id text", "game.json", R"({"groups": {"hero": "Players"}})", "/groups/hero", "a group id"},
    {"group id too large", "game.json", R"({"groups": {"9999999": "Players"}})", "/groups/9999999", "a group id"},
    {"contact with unknown group", "game.json", R"({"groups": {"0": "Players"}, "contacts": [[0, 9]]})",
     "/contacts/0/1", "a group named under /groups"},
    {"contact pair twice", "game.json", R"({"groups": {"0": "P", "1": "T"}, "contacts": [[0, 1], [1, 0]]})",
     "/contacts/1", "each pair only once"},
    {"contact triple", "game.json", R"({"groups": {"0": "P"}, "contacts": [[0, 0, 0]]})", "/contacts/0",
     "at most 2 entries"},
    {"range of an unknown attribute", "game.json", R"({"attributes": {"A": 1}, "ranges": {"B": {"min": 0}}})",
     "/ranges/B", "an attribute with a number default"},
    {"range of a text", "game.json", R"({"attributes": {"A": "x"}, "ranges": {"A": {"min": 0}}})", "/ranges/A",
     "an attribute with a number default"},
    {"range without the default", "game.json", R"({"attributes": {"A": -1}, "ranges": {"A": {"min": 0}}})", "/ranges/A",
     "a range that holds the default -1"},
    {"range upside down", "game.json", R"({"attributes": {"A": 3}, "ranges": {"A": {"min": 5, "max": 2}}})",
     "/ranges/A/max", "a number from 5"},
    {"range of a whole default", "game.json", R"({"attributes": {"A": 0.5}, "ranges": {"A": {"whole": true}}})",
     "/ranges/A", "a range that holds the default 0.5"},
};

INSTANTIATE_TEST_SUITE_P(Cases, BadResourcesOrGameTest, ::testing::ValuesIn(kBadFiles), caseName<BadFile>);

TEST_P(BadResourcesOrGameTest, NamesFilePathAndExpectation) {
  const BadFile& c = GetParam();
  write(c.file, c.text);
  ContentLoader loader(dir);
  Resources resources;
  GameData game;
  // Only the file of this row exists in the folder, so each call has to get by without the other
  // file.
  auto error = std::string(c.file) == "game.json" ? loader.loadGame(game) : loader.loadResources(resources);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->file, c.file);
  EXPECT_EQ(error->path, c.path);
  EXPECT_NE(error->expected.find(c.expected), std::string::npos) << error->message();
  // Nothing may be left from the parts read before the error. The object of the other kind was
  // never passed to a loader and is empty anyway, so both can be checked for every row.
  EXPECT_TRUE(resources.types.empty());
  EXPECT_TRUE(game.attributeDefaults.empty());
}

}  // namespace
}  // namespace dx
