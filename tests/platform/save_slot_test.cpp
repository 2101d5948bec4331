#include "platform/save/save_slot.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>

#include "platform/content/content_loader.h"
#include "platform/content/resources.h"
#include "platform/save/durable_file.h"
#include "platform/save/saved_value.h"

namespace dx {
namespace {

namespace fs = std::filesystem;

// Same kinds and same data all the way down; lists by content, not identity.
bool sameData(const Value& a, const Value& b) {
  if (a.kind() != b.kind()) return false;
  if (!a.isList()) return a == b;
  if (a.list().size() != b.list().size()) return false;
  for (std::size_t i = 0; i < a.list().size(); ++i)
    if (!sameData(a.list()[i], b.list()[i])) return false;
  return true;
}

// A snapshot that an in-place change to the original cannot reach.
Value copyOf(const Value& v) {
  if (!v.isList()) return v;
  List out = makeList();
  for (const Value& item : v.list()) out->push_back(copyOf(item));
  return out;
}

Value savedValueFromJsonText(const char* json) {
  std::string why;
  return savedValueFromJson(nlohmann::json::parse(json), why).value_or(Value());
}

std::string nested(int depth, const std::string& inner) {
  return std::string(depth, '[') + inner + std::string(depth, ']');
}

std::string slotWith(const std::string& attributes) {
  return R"({"format": 1, "slot": "mySave", "attributes": {)" + attributes + "}}";
}

std::string zeros(int count) {
  std::string out = "[0";
  for (int i = 1; i < count; ++i) out += ",0";
  return out + "]";
}

class SaveSlotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "dx-save-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root = pattern;
    dir = root / "saves";
    slot = makeSlot(dir);
  }
  void TearDown() override { fs::remove_all(root); }

  SaveSlot makeSlot(const fs::path& where) {
    return SaveSlot(where, [this](const std::string& line) { logs.push_back(line); });
  }
  fs::path mainFile() const { return dir / "mySave.json"; }
  fs::path backupFile() const { return dir / "mySave.json.bak"; }

  static void writeText(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }
  static std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Every log line that holds all the given pieces.
  int logsWith(std::initializer_list<std::string> pieces) const {
    int n = 0;
    for (const std::string& line : logs) {
      bool all = true;
      for (const std::string& piece : pieces) all = all && line.find(piece) != std::string::npos;
      n += all;
    }
    return n;
  }

  fs::path root, dir;
  std::vector<std::string> logs;
  SaveSlot slot{fs::path(), nullptr};
};

TEST_F(SaveSlotTest, RoundTripKeepsEveryStorableKind) {
  const std::vector<std::pair<std::string, Value>> values = {
      {"Nothing", Value()},
      {"IsMobile", false},
      {"PlayMusic", true},
      {"PlayerScore", 0},
      {"Fraction", -0.125},
      {"TotalKills", 3000000000.0},  // above 2^31
      {"Huge", 9007199254740992.0},  // 2^53
      {"Tiny", 4.9e-324},
      {"PlayerName", "Zoë ~x2019 \"quoted\"\n"},
      {"Empty", ""},
      {"EnemyList", makeList()},
      {"controls", makeList({"Fire;88", "Jump;186"})},
      {"Deep", makeList({1, "a", makeList({true, makeList({Value(), makeList({2.5})})})})},
  };
  GameAttributes saved;
  for (const auto& [name, value] : values) saved.set(name, value);
  ASSERT_TRUE(slot.save("mySave", saved));

  GameAttributes loaded;
  loaded.set("NotInSlot", 7);
  loaded.set("PlayerScore", 55);
  ASSERT_TRUE(slot.load("mySave", loaded));
  for (const auto& [name, value] : values)
    EXPECT_TRUE(sameData(loaded.get(name), value)) << name << " came back as " << toText(loaded.get(name));
  EXPECT_TRUE(loaded.has("Nothing"));
  EXPECT_EQ(loaded.get("NotInSlot"), Value(7));
  EXPECT_TRUE(logs.empty()) << logs.front();
}

// A first start has nothing stored: the load completes and every value keeps the one the
// game starts with. Something stored that cannot be used is a failure, as before.
TEST_F(SaveSlotTest, AFirstStartLoadsAndChangesNothing) {
  GameAttributes store;
  store.set("LevelUnlock", 1);
  EXPECT_TRUE(slot.load("mySave", store));
  EXPECT_EQ(store.all().size(), 1u);
  EXPECT_EQ(store.get("LevelUnlock"), Value(1));
  EXPECT_EQ(logsWith({"holds no saved game yet", "mySave"}), 1);
  EXPECT_FALSE(fs::exists(dir)) << "a load must not create the folder";

  struct Case {
    const char* label;
    const char* slotText;    // nullptr: no such file
    const char* backupText;  // nullptr: no such file
  };
  const Case failures[] = {
      {"a damaged slot and no backup", "{ not json", nullptr},
      {"no slot and a damaged backup", nullptr, "{ not json"},
      {"both damaged", "[]", "{}"},
  };
  for (const Case& c : failures) {
    SCOPED_TRACE(c.label);
    fs::remove_all(dir);
    if (c.slotText) writeText(mainFile(), c.slotText);
    if (c.backupText) writeText(backupFile(), c.backupText);
    logs.clear();
    EXPECT_FALSE(slot.load("mySave", store));
    EXPECT_EQ(store.get("LevelUnlock"), Value(1));
    EXPECT_EQ(logsWith({"no usable saved game", "mySave"}), 1);
  }
}

TEST_F(SaveSlotTest, UnstorableValuesAreLeftOutOneLogLineEach) {
  Sound clip;
  clip.name = "s_Shot";
  GameAttributes store;
  store.set("Kept", 4);
  store.set("Clip", &clip);
  store.set("Group", Group{3});
  store.set("GroupInList", makeList({1, Group{3}}));
  store.set("NotANumber", std::nan(""));
  store.set("Forever", std::numeric_limits<double>::infinity());
  store.set("Long", std::string(64 * 1024 + 1, 'x'));
  List tooMany = makeList();
  tooMany->resize(10001, Value(1));
  store.set("TooMany", tooMany);
  List selfHolding = makeList();
  selfHolding->push_back(selfHolding);
  store.set("Loop", selfHolding);

  ASSERT_TRUE(slot.save("mySave", store));
  selfHolding->clear();  // break the cycle so the test does not leak

  for (const char* name : {"Clip", "Group", "GroupInList", "NotANumber", "Forever", "Long", "TooMany", "Loop"})
    EXPECT_EQ(logsWith({std::string("\"") + name + "\" is not saved"}), 1) << name;
  GameAttributes loaded;
  loaded.set("NotANumber", 12);
  ASSERT_TRUE(slot.load("mySave", loaded));
  EXPECT_EQ(loaded.all().size(), 2u);
  EXPECT_EQ(loaded.get("Kept"), Value(4));
  EXPECT_EQ(loaded.get("NotANumber"), Value(12));
}

struct DamagedFile {
  const char* what;
  std::string bytes;
};

class DamagedSlotTest : public SaveSlotTest, public ::testing::WithParamInterface<DamagedFile> {};

// A damaged slot is rejected as a whole; the backup then takes its place, and with no good
// backup nothing changes.
TEST_P(DamagedSlotTest, RejectsTheFileAndFallsBackToTheBackup) {
  writeText(mainFile(), GetParam().bytes);
  GameAttributes store;
  store.set("PlayerScore", 10);
  EXPECT_FALSE(slot.load("mySave", store));
  EXPECT_EQ(store.get("PlayerScore"), Value(10));
  EXPECT_EQ(logsWith({"rejected", "mySave.json"}), 1);

  writeText(backupFile(), slotWith(R"("PlayerScore": 900)"));
  logs.clear();
  EXPECT_TRUE(slot.load("mySave", store));
  EXPECT_EQ(store.get("PlayerScore"), Value(900));
  EXPECT_EQ(logsWith({"read from its backup"}), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedSlotTest,
    ::testing::Values(
        DamagedFile{"Empty", ""},
        DamagedFile{"Truncated", slotWith(R"("PlayerScore": 900, "controls": ["Fire;8)").substr(0, 60)},
        DamagedFile{"NaNSpelled", slotWith(R"("PlayerScore": NaN)")},
        DamagedFile{"InfinitySpelled", slotWith(R"("PlayerScore": -Infinity)")},
        DamagedFile{"NumberTooLarge", slotWith(R"("PlayerScore": 1e999)")},
        DamagedFile{"WrongFormat", R"({"format": 2, "attributes": {"PlayerScore": 1}})"},
        DamagedFile{"FormatAsText", R"({"format": "1", "attributes": {"PlayerScore": 1}})"},
        DamagedFile{"TopLevelList", R"([{"format": 1, "attributes": {}}])"},
        DamagedFile{"AttributesAsList", R"({"format": 1, "attributes": [1, 2]})"},
        DamagedFile{"BrokenUtf8", slotWith("\"PlayerName\": \"\xff\xfe\"")},
        DamagedFile{"OverFourMiB", slotWith("\"Pad\": \"" + std::string(4 * 1024 * 1024, ' ') + "\"")},
        // The parser would stop at the first NUL as if the text ended there.
        DamagedFile{"NulThenGarbage", slotWith(R"("PlayerScore": 900)") + std::string(1, '\0') + "}{garbage"},
        DamagedFile{"ZeroFilledTail", slotWith(R"("PlayerScore": 900)") + "\n" + std::string(4096, '\0')},
        DamagedFile{"NulInsideTheDocument", slotWith(R"("PlayerScore": 900,)" + std::string(1, '\0') + R"("Bad": 1)")},
        DamagedFile{"TextAfterTheDocument", slotWith(R"("PlayerScore": 900)") + " \n\t{}"}),
    [](const auto& test) { return std::string(test.param.what); });

TEST_F(SaveSlotTest, DeeplyNestedButParsableFileOnlyLosesThatAttribute) {
  writeText(mainFile(), slotWith("\"Deep\": " + nested(200000, "1") + R"(, "PlayerScore": 3)"));
  GameAttributes store;
  ASSERT_TRUE(slot.load("mySave", store));
  EXPECT_FALSE(store.has("Deep"));
  EXPECT_EQ(store.get("PlayerScore"), Value(3));
  EXPECT_EQ(logsWith({"\"Deep\"", "nested deeper than 4"}), 1);
}

// The size limit counts the whole file, however it is read: a slot of exactly the limit
// loads, one byte more is refused and the backup is used instead.
TEST_F(SaveSlotTest, ASlotIsReadUpToItsSizeLimitAndNoFurther) {
  const std::string good = slotWith(R"("PlayerScore": 3)");
  const std::string backup = slotWith(R"("PlayerScore": 1)");
  struct Case {
    const char* name;
    std::size_t size;
    int score;
  };
  for (const Case& c : {Case{"small", good.size(), 3}, Case{"at the limit", SaveSlot::kMaxFileBytes, 3},
                        Case{"one byte over", SaveSlot::kMaxFileBytes + 1, 1}}) {
    SCOPED_TRACE(c.name);
    logs.clear();
    writeText(mainFile(), good + std::string(c.size - good.size(), ' '));
    writeText(backupFile(), backup);
    GameAttributes store;
    store.set("PlayerScore", 0);
    ASSERT_TRUE(slot.load("mySave", store));
    EXPECT_EQ(store.get("PlayerScore"), Value(c.score));
    EXPECT_EQ(logsWith({"larger than"}), c.score == 1 ? 1 : 0);
  }
}

// Each attribute is checked against what the store holds for that name; the bad ones keep
// the store's value, the good ones load.
TEST_F(SaveSlotTest, RejectsEachAttributeOfTheWrongShape) {
  struct Case {
    const char* name;
    Value before;
    std::string inFile;
    std::string logSays;  // empty: the value loads
  };
  List bindings = makeList({"X", "Z"});
  const std::vector<Case> cases = {
      {"PlayerScore", 0, R"("20")", "expected a number, found a text"},
      {"SceneName", "09", "10", ""},
      {"PlayerName", "ACE", "[\"ACE\"]", "expected a text, found a list"},
      {"EnemyList", makeList(), "5", "expected a list, found a number"},
      {"PlayMusic", true, "1", "expected a boolean, found a number"},
      {"LevelUnlock", 1, "[1]", "expected a number, found a list"},
      {"Keyboard_List", bindings, R"(["X", 3])", "each a text, found a number at index 1"},
      {"Ammunition", 30, "null", "expected a number, found null"},
      {"TooMany", Value(), zeros(10000), ""},
      {"TooManyByOne", Value(), zeros(10001), "10001 entries"},
      {"Deep", Value(), nested(5, "1"), "nested deeper than 4"},
      {"DeepEnough", Value(), nested(4, "1"), ""},
      {"LongText", Value(), "\"" + std::string(64 * 1024 + 1, 'a') + "\"", "65537 bytes"},
      {"Object", Value(), R"({"a": 1})", "not storable"},
      {"NewName", Value(), R"("anything")", ""},
      {"TextOverNull", Value(), "2", ""},
      {"MixedListTakesAnything", makeList({1, "a"}), R"([true, null])", ""},
  };
  GameAttributes store;
  std::map<std::string, Value> before;
  std::string attributes;
  for (const Case& c : cases) {
    before[c.name] = copyOf(c.before);
    store.set(c.name, c.before);
    attributes += (attributes.empty() ? "\"" : ", \"") + std::string(c.name) + "\": " + c.inFile;
  }
  writeText(mainFile(), slotWith(attributes));
  ASSERT_TRUE(slot.load("mySave", store));

  for (const Case& c : cases) {
    if (c.logSays.empty()) {
      EXPECT_FALSE(sameData(store.get(c.name), before[c.name])) << c.name << " should have loaded";
      EXPECT_EQ(logsWith({std::string("\"") + c.name + "\""}), 0) << c.name;
    } else {
      EXPECT_TRUE(sameData(store.get(c.name), before[c.name])) << c.name << " should have kept its value";
      EXPECT_EQ(logsWith({"rejected", std::string("\"") + c.name + "\"", c.logSays}), 1) << c.name;
    }
  }
  EXPECT_EQ(store.get("TooMany").list().size(), 10000u);
  EXPECT_EQ(store.get("NewName"), Value("anything"));
  EXPECT_TRUE(sameData(store.get("MixedListTakesAnything"), makeList({true, Value()})));
}

TEST_F(SaveSlotTest, AHostileAttributeNameGivesOneShortLogLine) {
  writeText(mainFile(), slotWith("\"Evil\\nName" + std::string(100000, 'x') + R"(": {"a": 1})"));
  GameAttributes store;
  ASSERT_TRUE(slot.load("mySave", store));
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].find('\n'), std::string::npos);
  EXPECT_LT(logs[0].size(), 300u);
  EXPECT_NE(logs[0].find(R"("Evil\nName)"), std::string::npos) << logs[0];
}

// A name is at most as long as a content key; a longer one is left out with one log line, and
// the rest of the slot loads and is saved again without it.
TEST_F(SaveSlotTest, AnAttributeNameOverItsLimitIsLeftOutAndTheSlotSavesAgain) {
  const std::size_t limit = SaveSlot::kMaxNameBytes;
  struct Case {
    const char* label;
    std::size_t nameBytes;
    bool kept;
  };
  // The last: one name that makes the slot just under the size a slot may be read at.
  const std::size_t nearlyAll = SaveSlot::kMaxFileBytes - slotWith(R"("": 1, "PlayerScore": 7)").size();
  for (const Case& c : {Case{"at the limit", limit, true}, Case{"one byte over", limit + 1, false},
                        Case{"nearly the whole slot", nearlyAll, false}}) {
    SCOPED_TRACE(c.label);
    logs.clear();
    const std::string name(c.nameBytes, 'n');
    writeText(mainFile(), slotWith("\"" + name + R"(": 1, "PlayerScore": 7)"));
    GameAttributes store;
    store.set("PlayerScore", 0);
    ASSERT_TRUE(slot.load("mySave", store));
    EXPECT_EQ(store.get("PlayerScore"), Value(7));
    EXPECT_EQ(store.has(name), c.kept);
    EXPECT_EQ(logsWith({"rejected", "a name of " + std::to_string(c.nameBytes) + " bytes"}), c.kept ? 0 : 1);
    for (const std::string& line : logs) EXPECT_LT(line.size(), 300u);
    ASSERT_TRUE(slot.save("mySave", store));
    EXPECT_EQ(readText(mainFile()).find(name) != std::string::npos, c.kept);
  }
  // The store never writes a name the load would leave out.
  GameAttributes store;
  store.set(std::string(limit + 1, 'w'), 1);
  store.set("PlayerScore", 3);
  logs.clear();
  ASSERT_TRUE(slot.save("mySave", store));
  EXPECT_EQ(logsWith({"is not saved", "a name of " + std::to_string(limit + 1) + " bytes"}), 1);
  EXPECT_EQ(readText(mainFile()).find(std::string(limit + 1, 'w')), std::string::npos);
}

// A slot read whole can grow when the game writes it back (each number written as the game
// writes it, one entry a line, the game's own values beside it). The load leaves out values,
// names the game does not know first, until the slot would fit again: every later save is
// written, and it loads whole.
TEST_F(SaveSlotTest, ASlotThatLoadsCanAlwaysBeSavedAgain) {
  std::string attributes = R"("PlayerScore": 7)";
  for (int i = 0; attributes.size() + 20100 < SaveSlot::kMaxFileBytes - 100; ++i)
    attributes += ", \"Zeros" + std::to_string(i) + "\": " + zeros(10000);
  writeText(mainFile(), slotWith(attributes));
  ASSERT_LE(fs::file_size(mainFile()), SaveSlot::kMaxFileBytes);
  slot.setStartValues({{"PlayerScore", 0}, {"LevelUnlock", 1}});
  GameAttributes store;
  store.setDefaults({{"PlayerScore", 0}, {"LevelUnlock", 1}});
  ASSERT_TRUE(slot.load("mySave", store));
  EXPECT_EQ(store.get("PlayerScore"), Value(7)) << "the game's own values go last";
  EXPECT_GT(logsWith({"rejected", "\"Zeros", "could not be saved again"}), 0);
  int kept = 0, total = 0;
  for (const auto& [name, value] : store.all()) kept += name.rfind("Zeros", 0) == 0;
  for (std::size_t at = attributes.find("Zeros"); at != std::string::npos; at = attributes.find("Zeros", at + 1))
    ++total;
  EXPECT_GT(kept, 0) << "only as many are left out as must be";
  EXPECT_EQ(logsWith({"rejected", "\"Zeros", "could not be saved again"}), total - kept);
  ASSERT_TRUE(slot.save("mySave", store));
  EXPECT_LE(fs::file_size(mainFile()), SaveSlot::kMaxFileBytes);
  logs.clear();
  GameAttributes again;
  again.setDefaults({{"PlayerScore", 0}, {"LevelUnlock", 1}});
  ASSERT_TRUE(slot.load("mySave", again));
  EXPECT_EQ(logsWith({"rejected"}), 0);
  EXPECT_EQ(again.get("PlayerScore"), Value(7));
  ASSERT_TRUE(slot.save("mySave", again));
}

TEST_F(SaveSlotTest, ALoadedListFillsTheStoresListInPlace) {
  List held = makeList({"Fire;88"});
  GameAttributes store;
  store.set("controls", held);
  writeText(mainFile(), slotWith(R"("controls": ["Fire;90", "Jump;32"])"));
  ASSERT_TRUE(slot.load("mySave", store));
  EXPECT_EQ(store.get("controls").listRef(), held);
  EXPECT_TRUE(sameData(Value(held), makeList({"Fire;90", "Jump;32"})));
}

TEST_F(SaveSlotTest, SavingKeepsThePreviousGoodSlotAsBackup) {
  GameAttributes store;
  store.set("PlayerScore", 1);
  ASSERT_TRUE(slot.save("mySave", store));
  EXPECT_FALSE(fs::exists(backupFile()));
  store.set("PlayerScore", 2);
  ASSERT_TRUE(slot.save("mySave", store));  // two saves in a row both land
  EXPECT_NE(readText(backupFile()).find("1"), std::string::npos);

  // A damaged slot is replaced by the next save, but never becomes the backup.
  const std::string goodBackup = readText(mainFile());
  writeText(mainFile(), "{\"format\": 1, \"attr");
  writeText(backupFile(), goodBackup);
  GameAttributes fresh;
  ASSERT_TRUE(slot.load("mySave", fresh));
  EXPECT_EQ(fresh.get("PlayerScore"), Value(2));
  store.set("PlayerScore", 3);
  ASSERT_TRUE(slot.save("mySave", store));
  EXPECT_EQ(readText(backupFile()), goodBackup);
  EXPECT_EQ(logsWith({"damaged slot is replaced and the backup kept"}), 1);
  ASSERT_TRUE(slot.load("mySave", fresh));
  EXPECT_EQ(fresh.get("PlayerScore"), Value(3));
  for (const fs::path& leftover : {privateTempPath(mainFile()), privateTempPath(backupFile())})
    EXPECT_FALSE(fs::exists(leftover)) << leftover;
}

// A slot that loads only in part is damaged: the next save keeps the good backup, and the
// damaged file is kept beside it for a bug report.
TEST_F(SaveSlotTest, ASlotWithARejectedValueNeverBecomesTheBackup) {
  struct Case {
    const char* label;
    std::string value;  // of "Bad", beside a good "PlayerScore"
  };
  const std::vector<Case> cases = {
      {"a value of the wrong kind", R"("twenty")"},
      {"lists nested too deep", nested(5, "1")},
      {"a huge text", "\"" + std::string(64 * 1024 + 1, 'a') + "\""},
      {"an object", R"({"a": 1})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    fs::remove_all(dir);
    const std::string goodBackup = slotWith(R"("PlayerScore": 100, "Bad": 1)");
    const std::string damaged = slotWith(R"("PlayerScore": 200, "Bad": )" + c.value);
    writeText(backupFile(), goodBackup);
    writeText(mainFile(), damaged);
    SaveSlot session = makeSlot(dir);
    GameAttributes store;
    store.set("Bad", 1);
    ASSERT_TRUE(session.load("mySave", store));
    EXPECT_EQ(store.get("PlayerScore"), Value(200));
    EXPECT_EQ(store.get("Bad"), Value(1));
    EXPECT_EQ(logsWith({"\"Bad\" taken from the backup"}), 1);

    logs.clear();
    store.set("PlayerScore", 300);
    ASSERT_TRUE(session.save("mySave", store));
    EXPECT_EQ(readText(backupFile()), goodBackup);
    EXPECT_EQ(readText(dir / "mySave.json.damaged"), damaged);
    EXPECT_EQ(logsWith({"damaged slot is replaced and the backup kept"}), 1);

    // The refused value came from the backup, so the slot just written is whole and the save
    // after it rotates it into the backup, the backup's value with it.
    ASSERT_TRUE(session.save("mySave", store));
    EXPECT_NE(readText(backupFile()).find("300"), std::string::npos);
    EXPECT_NE(readText(backupFile()).find("\"Bad\": 1"), std::string::npos);
  }
}

// A run may save before it has loaded (two copies of the game on one folder, or a slot that
// changed under a running game): the slot on disk is then judged by whether it would load
// whole over the values a fresh start holds, and only such a slot becomes the backup.
TEST_F(SaveSlotTest, ASaveBeforeAnyLoadPromotesOnlyASlotThatWouldLoadWhole) {
  const std::vector<std::pair<std::string, Value>> startValues = {
      {"Ammunition", 20}, {"PlayerScore", 0}, {"SceneName", "00"}, {"Keyboard_List", makeList({"X", "C"})}};
  struct Case {
    const char* label;
    std::string onDisk;
    bool promoted;
  };
  const std::vector<Case> cases = {
      {"text where a number belongs", slotWith(R"("PlayerScore": 200, "Ammunition": "lots")"), false},
      {"a list of the wrong entries", slotWith(R"("PlayerScore": 200, "Keyboard_List": [1, 2])"), false},
      {"a NUL and garbage after it", slotWith(R"("PlayerScore": 200)") + std::string(1, '\0') + "xyz", false},
      {"a zero-filled tail", slotWith(R"("PlayerScore": 200)") + std::string(512, '\0'), false},
      // What the game itself writes: a mission past "09" is named by a number.
      {"a mission named by number", slotWith(R"("PlayerScore": 200, "SceneName": 12)"), true},
      {"white space after the document", slotWith(R"("PlayerScore": 200)") + "\n \t\r\n", true},
      {"names the game does not know", slotWith(R"("PlayerScore": 200, "Extra": "x")"), true},
  };
  const std::string goodBackup = slotWith(R"("PlayerScore": 100)");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    fs::remove_all(dir);
    writeText(backupFile(), goodBackup);
    writeText(mainFile(), c.onDisk);
    SaveSlot session = makeSlot(dir);
    session.setStartValues(startValues);
    GameAttributes store;
    store.setDefaults(startValues);
    store.set("PlayerScore", 300);
    logs.clear();
    ASSERT_TRUE(session.save("mySave", store));
    if (c.promoted) {
      EXPECT_EQ(readText(backupFile()), c.onDisk);
      EXPECT_FALSE(fs::exists(dir / "mySave.json.damaged"));
    } else {
      EXPECT_EQ(readText(backupFile()), goodBackup);
      EXPECT_EQ(readText(dir / "mySave.json.damaged"), c.onDisk);
      EXPECT_EQ(logsWith({"damaged slot is replaced and the backup kept"}), 1);
    }
    GameAttributes loaded;
    loaded.setDefaults(startValues);
    ASSERT_TRUE(session.load("mySave", loaded));
    EXPECT_EQ(loaded.get("PlayerScore"), Value(300));
  }
}

TEST_F(SaveSlotTest, AMissingSlotWithABackupLoadsTheBackup) {
  writeText(backupFile(), slotWith(R"("LevelUnlock": 4)"));
  GameAttributes store;
  ASSERT_TRUE(slot.load("mySave", store));
  EXPECT_EQ(store.get("LevelUnlock"), Value(4));
}

// Every way the write can fail reports false and leaves what is on disk untouched.
TEST_F(SaveSlotTest, AFailedWriteLeavesSlotAndBackupAsTheyWere) {
  GameAttributes store;
  store.set("PlayerScore", 1);
  ASSERT_TRUE(slot.save("mySave", store));
  store.set("PlayerScore", 2);
  ASSERT_TRUE(slot.save("mySave", store));
  const std::string slotBefore = readText(mainFile()), backupBefore = readText(backupFile());
  store.set("PlayerScore", 3);

  // A directory where a step's file must go blocks that step (we run as root, so permissions
  // would not).
  std::vector<std::string> failures;
  slot.setFailureSink([&failures](const std::string& line) { failures.push_back(line); });
  for (const fs::path& blocked : {privateTempPath(mainFile()), privateTempPath(backupFile())}) {
    SCOPED_TRACE(blocked);
    fs::create_directories(blocked / "inside");
    logs.clear();
    failures.clear();
    EXPECT_FALSE(slot.save("mySave", store));
    EXPECT_EQ(logsWith({"not written"}), 1);
    // The failure is told apart too, for a run that shows it on standard error.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("not written"), std::string::npos);
    EXPECT_EQ(readText(mainFile()), slotBefore);
    EXPECT_EQ(readText(backupFile()), backupBefore);
    fs::remove_all(blocked);
    EXPECT_FALSE(fs::exists(privateTempPath(mainFile())));
  }

  writeText(root / "file", "not a folder");
  SaveSlot nowhere = makeSlot(root / "file" / "sub");
  logs.clear();
  EXPECT_FALSE(nowhere.save("mySave", store));
  EXPECT_FALSE(nowhere.saveJoystickConfig("ZUB_GAMEPAD", {{"sensitivity", 0.5}}));
  EXPECT_EQ(logsWith({"cannot create the folder"}), 2);
  EXPECT_FALSE(nowhere.load("mySave", store));
}

// A folder whose lock was lost (moved or replaced while the game ran) may hold another copy's
// game now: while the check refuses, nothing is written there, and each refusal is told.
TEST_F(SaveSlotTest, NothingIsWrittenWhileTheWriteCheckRefusesTheFolder) {
  GameAttributes store;
  store.set("PlayerScore", 222);
  ASSERT_TRUE(slot.save("mySave", store));
  const std::string theirs = readText(mainFile());
  std::optional<std::string> refusal = "the save folder is not the folder this game locked";
  int asked = 0;
  slot.setWriteCheck([&] {
    ++asked;
    return refusal;
  });
  std::vector<std::string> failures;
  slot.setFailureSink([&failures](const std::string& line) { failures.push_back(line); });
  store.set("PlayerScore", 111);
  for (int save = 1; save <= 2; ++save) {
    SCOPED_TRACE("save " + std::to_string(save));
    failures.clear();
    EXPECT_FALSE(slot.save("mySave", store));
    EXPECT_FALSE(slot.saveJoystickConfig("ZUB_GAMEPAD", {{"sensitivity", 0.5}}));
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_NE(failures[0].find("slot \"mySave\" not written: " + *refusal), std::string::npos) << failures[0];
    EXPECT_NE(failures[1].find("pad configuration \"ZUB_GAMEPAD\" not written"), std::string::npos) << failures[1];
    EXPECT_EQ(readText(mainFile()), theirs);
    EXPECT_FALSE(fs::exists(backupFile()));
    EXPECT_FALSE(fs::exists(dir / "ZUB_GAMEPAD.pad.json"));
  }
  EXPECT_EQ(asked, 4);
  refusal.reset();
  EXPECT_TRUE(slot.save("mySave", store));
  EXPECT_EQ(readText(backupFile()), theirs);
}

// A folder in the backup's place is not the game's to remove; the slot is still saved, with a
// line that says no backup is kept, and the folder and what it holds stay.
TEST_F(SaveSlotTest, AFolderInTheBackupsPlaceStillLetsTheSlotBeSaved) {
  writeText(backupFile() / "the player's notes.txt", "keep me");
  std::vector<std::string> failures;
  slot.setFailureSink([&failures](const std::string& line) { failures.push_back(line); });
  GameAttributes store;
  for (int score = 1; score <= 3; ++score) {
    SCOPED_TRACE("save " + std::to_string(score));
    failures.clear();
    store.set("PlayerScore", score);
    ASSERT_TRUE(slot.save("mySave", store));
    GameAttributes loaded;
    ASSERT_TRUE(makeSlot(dir).load("mySave", loaded));
    EXPECT_EQ(loaded.get("PlayerScore"), Value(score));
    // The first save had no slot to keep.
    EXPECT_EQ(failures.size(), score == 1 ? 0u : 1u);
    if (score > 1) {
      EXPECT_NE(failures[0].find("no backup is kept, as " + backupFile().string() + " is a folder"), std::string::npos)
          << failures[0];
    }
  }
  EXPECT_EQ(readText(backupFile() / "the player's notes.txt"), "keep me");
  EXPECT_TRUE(fs::is_directory(backupFile()));
  // Once the folder is gone, the backup is kept again.
  fs::remove_all(backupFile());
  ASSERT_TRUE(slot.save("mySave", store));
  store.set("PlayerScore", 4);
  ASSERT_TRUE(slot.save("mySave", store));
  EXPECT_NE(readText(backupFile()).find("\"PlayerScore\": 3"), std::string::npos) << readText(backupFile());
}

TEST_F(SaveSlotTest, HostileSlotNamesNeverChangeThePath) {
  GameAttributes store;
  store.set("PlayerScore", 1);
  for (const std::string& name : std::vector<std::string>{"../x", "..", "a/b", "/tmp/x", "mySave.json", "my Save", "",
                                                          "x\n", std::string("x\0y", 3), std::string(101, 'a')}) {
    SCOPED_TRACE(name);
    logs.clear();
    EXPECT_FALSE(slot.save(name, store));
    EXPECT_FALSE(slot.load(name, store));
    EXPECT_FALSE(slot.saveJoystickConfig(name, {}));
    EXPECT_EQ(logsWith({"refused"}), 3);
  }
  EXPECT_FALSE(fs::exists(dir));
  EXPECT_FALSE(fs::exists(root / "x.json"));
  EXPECT_TRUE(slot.save("Slot_2-b", store));
}

TEST_F(SaveSlotTest, PadConfigurationIsItsOwnFile) {
  GameAttributes store;
  store.set("PlayerScore", 8);
  ASSERT_TRUE(slot.save("ZUB_GAMEPAD", store));
  ASSERT_TRUE(slot.saveJoystickConfig("ZUB_GAMEPAD", {{"Fire", "0, 7"}, {"sensitivity", 0.3}}));
  EXPECT_EQ(nlohmann::json::parse(readText(dir / "ZUB_GAMEPAD.pad.json"))["Fire"], "0, 7");
  GameAttributes loaded;
  ASSERT_TRUE(slot.load("ZUB_GAMEPAD", loaded));
  EXPECT_EQ(loaded.get("PlayerScore"), Value(8));
}

TEST(SaveSlotDefaultDir, FollowsTheDataHomeConvention) {
  struct Case {
    const char* xdg;  // nullptr: unset
    const char* home;
    const char* expected;
  };
  const Case cases[] = {
      {"/data", "/home/p", "/data/durvantex"},
      {nullptr, "/home/p", "/home/p/.local/share/durvantex"},
      {"", "/home/p", "/home/p/.local/share/durvantex"},
      {"relative/dir", "/home/p", "/home/p/.local/share/durvantex"},
  };
  auto saved = [](const char* n) {
    const char* v = std::getenv(n);
    return v ? std::optional<std::string>(v) : std::nullopt;
  };
  auto restore = [](const char* n, const std::optional<std::string>& v) { v ? setenv(n, v->c_str(), 1) : unsetenv(n); };
  const auto xdgBefore = saved("XDG_DATA_HOME"), homeBefore = saved("HOME");
  for (const Case& c : cases) {
    restore("XDG_DATA_HOME", c.xdg ? std::optional<std::string>(c.xdg) : std::nullopt);
    setenv("HOME", c.home, 1);
    EXPECT_EQ(SaveSlot::defaultDir(), fs::path(c.expected)) << (c.xdg ? c.xdg : "(unset)");
  }
  // With neither, the folder the program was started from, made absolute at once.
  unsetenv("XDG_DATA_HOME");
  unsetenv("HOME");
  EXPECT_TRUE(SaveSlot::defaultDirIsCurrentFolder());
  EXPECT_EQ(SaveSlot::defaultDir(), fs::current_path() / "durvantex");
  restore("XDG_DATA_HOME", xdgBefore);
  restore("HOME", homeBefore);
}

// --- Ranges and the backup -----------------------------------------------------------------

// The committed game data: its defaults as a fresh start holds them and its ranges.
class SavedRangesTest : public SaveSlotTest {
 protected:
  void SetUp() override {
    SaveSlotTest::SetUp();
    auto error = ContentLoader(fs::path(DX_SOURCE_DIR) / "assets" / "data").loadGame(game);
    ASSERT_FALSE(error) << error->message();
  }
  SaveSlot gameSlot() {
    SaveSlot s = makeSlot(dir);
    s.setStartValues(game.attributeDefaults);
    s.setRanges(game.attributeRanges);
    return s;
  }
  GameAttributes freshStore() const {
    GameAttributes store;
    store.setDefaults(game.attributeDefaults);
    return store;
  }
  Value startValue(const std::string& name) const {
    for (const auto& [n, v] : game.attributeDefaults)
      if (n == name) return v;
    return Value();
  }
  GameData game;
};

// Every saved number lies within what the game data gives it, and every flag is a boolean;
// a value outside is refused, as a value of the wrong kind is, and the start value stays.
TEST_F(SavedRangesTest, AValueOutsideItsRangeIsRefusedAsAWrongKindIs) {
  struct Case {
    const char* name;
    const char* json;
    bool refused;
  };
  const Case cases[] = {
      {"Grenades", "7", false},
      {"Grenades", "0", false},
      {"Grenades", "0.5", true},
      {"Grenades", "-1", true},
      {"Ammunition", "1e308", true},
      {"Flares", "2.5", true},
      {"TotalKills", "-3", true},
      {"TotalDeaths", "4000000000", false},
      {"TotalMisses", "-0.5", true},
      {"EnemyKill", "12", false},
      {"PlayerScore", "-7000", false},  // a tally may take more than a mission gives
      {"PlayerScore", "50000000", false},
      {"PlayerScore", "1e308", true},
      {"PlayerScore", "12.5", true},
      {"SceneScore", "-100", false},
      {"LevelUnlock", "31", false},
      {"LevelUnlock", "32", false},  // the developers' keys raise it past the last mission
      {"LevelUnlock", "1000", false},
      {"LevelUnlock", "0", true},  // no mission for CONTINUE to start
      {"LevelUnlock", "-4", true},
      {"LevelUnlock", "31.5", true},
      {"LevelUnlock", "1e308", true},
      {"LevelUnlock", "\"4\"", true},
      {"WeaponUnlock", "8", false},
      {"WeaponUnlock", "9", true},
      {"WeaponUnlock", "1.5", true},
      {"HitX", "true", false},
      {"HitX", "1", true},
      {"Map05", "\"true\"", true},
      {"Player X", "-12.5", false},
      {"Player X", "1e300", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " = " + c.json);
    fs::remove_all(dir);
    writeText(mainFile(), slotWith(std::string("\"") + c.name + "\": " + c.json));
    SaveSlot session = gameSlot();
    GameAttributes store = freshStore();
    logs.clear();
    ASSERT_TRUE(session.load("mySave", store));
    EXPECT_EQ(logsWith({"rejected \"" + std::string(c.name) + "\""}), c.refused ? 1 : 0);
    if (c.refused)
      EXPECT_TRUE(sameData(store.get(c.name), startValue(c.name))) << toText(store.get(c.name));
    else
      EXPECT_EQ(toText(store.get(c.name)), toText(savedValueFromJsonText(c.json)));
  }
  // The refusal names the bounds as the game data gives them: whole numbers in full.
  fs::remove_all(dir);
  writeText(mainFile(), slotWith(R"("LevelUnlock": 0, "Grenades": -1.5)"));
  SaveSlot session = gameSlot();
  GameAttributes store = freshStore();
  logs.clear();
  ASSERT_TRUE(session.load("mySave", store));
  EXPECT_EQ(logsWith({"\"LevelUnlock\": expected a number from 1 to 9007199254740992, found 0"}), 1);
  EXPECT_EQ(logsWith({"\"Grenades\": expected a whole number, found -1.5"}), 1);
}

// One value refused in the slot, the backup whole: the value comes from the backup, and
// however many saves follow, slot and backup keep it.
TEST_F(SavedRangesTest, ARefusedValueComesFromTheBackupAndSurvivesThreeSaves) {
  struct Case {
    const char* label;
    const char* levelUnlock;
  };
  const Case cases[] = {
      {"a text where a number belongs", R"("4")"},
      {"below the first mission", "0"},
      {"not whole", "4.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    fs::remove_all(dir);
    writeText(backupFile(), slotWith(R"("LevelUnlock": 4, "PlayerScore": 100)"));
    const std::string loaded = slotWith(std::string(R"("LevelUnlock": )") + c.levelUnlock + R"(, "PlayerScore": 200)");
    writeText(mainFile(), loaded);
    SaveSlot session = gameSlot();
    GameAttributes store = freshStore();
    logs.clear();
    ASSERT_TRUE(session.load("mySave", store));
    EXPECT_EQ(store.get("LevelUnlock"), Value(4));
    EXPECT_EQ(store.get("PlayerScore"), Value(200));
    EXPECT_EQ(logsWith({"\"LevelUnlock\" taken from the backup"}), 1);
    for (int save = 1; save <= 3; ++save) {
      SCOPED_TRACE("save " + std::to_string(save));
      store.set("PlayerScore", 200 + save);
      ASSERT_TRUE(session.save("mySave", store));
      for (const fs::path& file : {mainFile(), backupFile()}) {
        auto doc = nlohmann::json::parse(readText(file), nullptr, false);
        ASSERT_TRUE(doc.is_object()) << file;
        EXPECT_EQ(doc["attributes"]["LevelUnlock"], 4) << file;
      }
    }
    // The file that was loaded with the refused value is kept beside, for a bug report.
    EXPECT_EQ(readText(dir / "mySave.json.damaged"), loaded);
  }
}

// A career the developers' keys took past the last mission is a career like any other: it
// loads as it was saved, from the slot or from the backup, and both keep it through saves.
TEST_F(SavedRangesTest, ACareerPastTheLastMissionIsKeptInSlotAndBackup) {
  struct Case {
    const char* label;
    std::string slot;  // empty: none
    std::string backup;
  };
  const std::vector<Case> cases = {
      {"slot and backup at 32", slotWith(R"("LevelUnlock": 32, "PlayerScore": 111)"),
       slotWith(R"("LevelUnlock": 32, "PlayerScore": 100)")},
      {"the slot missing, the backup at 32", "", slotWith(R"("LevelUnlock": 32, "PlayerScore": 111)")},
      {"the slot's value refused, the backup's 32 taken", slotWith(R"("LevelUnlock": "32", "PlayerScore": 111)"),
       slotWith(R"("LevelUnlock": 32, "PlayerScore": 100)")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    fs::remove_all(dir);
    if (!c.slot.empty()) writeText(mainFile(), c.slot);
    writeText(backupFile(), c.backup);
    SaveSlot session = gameSlot();
    GameAttributes store = freshStore();
    ASSERT_TRUE(session.load("mySave", store));
    EXPECT_EQ(store.get("LevelUnlock"), Value(32));
    EXPECT_EQ(store.get("PlayerScore"), Value(111));
    for (int save = 1; save <= 2; ++save) {
      SCOPED_TRACE("save " + std::to_string(save));
      ASSERT_TRUE(session.save("mySave", store));
      for (const fs::path& file : {mainFile(), backupFile()}) {
        auto doc = nlohmann::json::parse(readText(file), nullptr, false);
        ASSERT_TRUE(doc.is_object()) << file;
        EXPECT_EQ(doc["attributes"]["LevelUnlock"], 32) << file;
      }
    }
    GameAttributes again = freshStore();
    ASSERT_TRUE(gameSlot().load("mySave", again));
    EXPECT_EQ(again.get("LevelUnlock"), Value(32));
  }
}

// When the backup cannot give the refused value back, no file of the slot becomes the
// backup again in that run, however often it saves and loads.
TEST_F(SavedRangesTest, ALossTheBackupCannotMendNeverReachesTheBackup) {
  struct Case {
    const char* label;
    std::string backup;  // empty: none
  };
  const std::vector<Case> cases = {
      {"no backup", ""},
      {"a backup without the value", slotWith(R"("PlayerScore": 100)")},
      {"a backup that is not whole either", slotWith(R"("LevelUnlock": 4, "Grenades": -1)")},
      {"a backup as hurt as the slot", slotWith(R"("LevelUnlock": "4")")},
  };
  const std::string loaded = slotWith(R"("LevelUnlock": "4", "PlayerScore": 200)");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    fs::remove_all(dir);
    if (!c.backup.empty()) writeText(backupFile(), c.backup);
    writeText(mainFile(), loaded);
    SaveSlot session = gameSlot();
    GameAttributes store = freshStore();
    ASSERT_TRUE(session.load("mySave", store));
    EXPECT_EQ(store.get("LevelUnlock"), Value(1));
    for (int save = 1; save <= 3; ++save) {
      ASSERT_TRUE(session.save("mySave", store));
      // The title menu loads the slot again on each visit; that changes nothing.
      if (save == 2) {
        ASSERT_TRUE(session.load("mySave", store));
      }
      if (c.backup.empty())
        EXPECT_FALSE(fs::exists(backupFile()));
      else
        EXPECT_EQ(readText(backupFile()), c.backup);
      EXPECT_EQ(readText(dir / "mySave.json.damaged"), loaded);
    }
  }
}

// Each save writes a temporary file of its own: a second copy of the game saving into the
// same folder never deletes or replaces it, and one left by a killed copy is cleared away.
TEST_F(SaveSlotTest, EachSaveWritesATemporaryFileOfItsOwn) {
  const pid_t gone = [] {
    pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
  }();
  const fs::path oldName = dir / "mySave.json.tmp";
  const fs::path running = dir / "mySave.json.tmp-1";  // process 1 always runs
  const fs::path killed = dir / ("mySave.json.tmp-" + std::to_string(gone));
  for (const fs::path& p : {oldName, running, killed}) writeText(p, "another copy's half-written slot");
  GameAttributes store;
  store.set("PlayerScore", 5);
  ASSERT_TRUE(slot.save("mySave", store));
  ASSERT_TRUE(slot.save("mySave", store));
  EXPECT_EQ(readText(oldName), "another copy's half-written slot");
  EXPECT_EQ(readText(running), "another copy's half-written slot");
  EXPECT_FALSE(fs::exists(killed));
  EXPECT_FALSE(fs::exists(privateTempPath(mainFile())));
  EXPECT_NE(readText(mainFile()).find("5"), std::string::npos);
}

}  // namespace
}  // namespace dx
