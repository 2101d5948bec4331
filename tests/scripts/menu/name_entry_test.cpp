// The name entry: which keys type, the ten-character limit, deleting, confirming, the
// on-screen keyboard, and a stored name that this screen could not have typed.
#include "menu_fixture.h"
#include "platform/script/region.h"
#include "scripts/menu/SceneEvents_77.h"

namespace dx::testing {
namespace {

// Types on the name entry screen by key, by click on its key regions and by pad, and compares the
// screen's _PlayerName and _counter with the PlayerName game attribute. Typing changes only the
// screen's fields; a confirmation copies the name into the attribute, and the scene is left
// roughly 300 ms later. open sets the stored name before the scene starts, because the screen
// takes its first text from it. Loops over cases call restart before open, so no text carries
// over.
constexpr int kNameEntry = 77, kPreOps = 124;
constexpr int kBackspace = 8, kEnter = 13, kShift = 16;

class NameEntry : public MenuFixture {
 protected:
  void open(const Value& stored = "") {
    enter(kNameEntry, {{"PlayerName", stored}});
    engine().step(1);
  }
  std::string name() { return field("_PlayerName").text(); }
  void typeText(const std::string& text) {
    // Each character is passed as its own key code, which holds for digits and capital letters. A
    // lower-case letter would be a different key.
    for (char c : text) type(c);
  }
  // The centre of key region k, where the screen put it.
  void clickKey(int k) {
    RegionRef r = sceneScript()->getRegion(k);
    // A failed assertion ends only this helper; the calling test goes on.
    ASSERT_TRUE(r);
    click(r->getX() + r->getWidth() / 2, r->getY() + r->getHeight() / 2);
  }
  std::vector<Caption> nameLine() {
    std::vector<Caption> out;
    // Font 854 sets the name apart from the other captions on the screen.
    for (const Caption& c : captions())
      if (c.font == 854) out.push_back(c);
    return out;
  }
};

TEST_F(NameEntry, TypesDigitsAndCapitalLettersOnly) {
  struct Case {
    const char* name;
    std::vector<int> keys;
    std::string typed;
  } cases[] = {
      {"letters and digits", {'A', 'C', 'E', '7'}, "ACE7"},
      {"space, punctuation and arrows type nothing", {' ', 190, 37, 'Q'}, "Q"},
      {"shift types nothing", {kShift, 'Z'}, "Z"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    open();
    for (int k : c.keys) type(k);
    EXPECT_EQ(name(), c.typed);
    // The counter has to keep pace with the text, since the length limit depends on it.
    EXPECT_EQ(field("_counter").number(), static_cast<double>(c.typed.size()));
  }
}

TEST_F(NameEntry, StopsAtTenCharactersUntilOneIsDeleted) {
  open();
  // K and L are dropped at the limit. The backspace leaves nine letters, X becomes the tenth and Y
  // is dropped again.
  typeText("ABCDEFGHIJKL");
  EXPECT_EQ(name(), "ABCDEFGHIJ");
  type(kBackspace);
  typeText("XY");
  EXPECT_EQ(name(), "ABCDEFGHIX");
}

TEST_F(NameEntry, DeletingFromAnEmptyNameKeepsTheLimitAtTen) {
  open();
  typeText("AB");
  type(kBackspace);
  EXPECT_EQ(name(), "A");
  // The first of these removes the A, and the other three meet an empty name. A counter that sank
  // to -3 would later let all twelve digits in.
  for (int i = 0; i < 4; ++i) type(kBackspace);
  EXPECT_EQ(name(), "");
  EXPECT_EQ(field("_counter").number(), 0);
  typeText("123456789012");
  EXPECT_EQ(name(), "1234567890");
}

TEST_F(NameEntry, AHeldKeyIsNotTypedAgainByTheNextPress) {
  open();
  keyDown('B');
  // B is still down when A arrives, and both are down for shift. Each letter must come once, from
  // its own press.
  keyDown('A');
  keyDown(kShift);
  keyUp('A');
  keyUp('B');
  EXPECT_EQ(name(), "BA");
}

TEST_F(NameEntry, ConfirmStoresTheNameAndLeavesThroughPreOps) {
  open();
  typeText("ACE");
  type(kEnter);
  EXPECT_EQ(attribute("PlayerName"), Value("ACE"));
  // The screen is already on its way out, so a late letter must not change the name shown.
  typeText("Z");
  EXPECT_EQ(name(), "ACE") << "the stored name is the one on screen";
  // The Enter and Z presses took four steps, 40 ms, so this wait ends 300 ms after the
  // confirmation. The next one takes it to 350 ms.
  wait(260);
  EXPECT_EQ(scene(), kNameEntry);
  wait(50);
  EXPECT_EQ(scene(), kPreOps);
  EXPECT_FALSE(hasSave()) << "the name reaches the slot with the next save elsewhere";
}

// A pad cannot type here; its back buttons leave the way a confirmation does, with the name
// the hub had. Other pad buttons do nothing.
TEST_F(NameEntry, ThePadsBackButtonsLeaveThroughPreOpsKeepingTheOldName) {
  for (const char* back : {"0, 6", "0, 9"}) {
    SCOPED_TRACE(back);
    restart();
    open("OLD");
    engine().input().enableJoystick();
    typeText("AB");
    pad("0, 7");
    pad("0, 0");
    // Longer than the way out takes, so staying here shows that neither press began it.
    wait(400);
    EXPECT_EQ(scene(), kNameEntry);
    pad(back);
    EXPECT_EQ(attribute("PlayerName"), Value("OLD"));
    // Enter must not store "OLDAB" once a back button has begun the way out.
    type(kEnter);
    EXPECT_EQ(attribute("PlayerName"), Value("OLD")) << "on its way out without a name";
    wait(250);
    EXPECT_EQ(scene(), kNameEntry);
    wait(50);
    EXPECT_EQ(scene(), kPreOps);
    EXPECT_EQ(attribute("PlayerName"), Value("OLD"));
  }
}

TEST_F(NameEntry, ABackButtonAfterAConfirmationKeepsTheConfirmedName) {
  open("OLD");
  engine().input().enableJoystick();
  // Typing goes on after the stored text, hence "OLDNEW" below.
  typeText("NEW");
  type(kEnter);
  pad("0, 6");
  wait(300);
  EXPECT_EQ(scene(), kPreOps);
  EXPECT_EQ(attribute("PlayerName"), Value("OLDNEW"));
}

// A pad input bound to a control is a key press for the any-key handlers, but it has no
// character: not even one bound to a letter's control types it.
TEST_F(NameEntry, APadPressTypesNothing) {
  open();
  engine().input().enableJoystick();
  engine().input().mapJoystickButton("0, 3", "A");
  keyDown('B');
  // B is held while the pad press arrives. An A or a second B in the name would mean the press had
  // typed something.
  pad("0, 3");
  keyUp('B');
  EXPECT_EQ(name(), "B");
}

TEST_F(NameEntry, AnEmptyNameIsAccepted) {
  open("OLD");
  // Three deletions empty "OLD", and the empty text is then stored as it is.
  for (int i = 0; i < 3; ++i) type(kBackspace);
  type(kEnter);
  EXPECT_EQ(attribute("PlayerName"), Value(""));
}

TEST_F(NameEntry, TheOnScreenKeysTypeDeleteAndConfirm) {
  open();
  // Regions 0 to 9 form the top row and the numbering goes on row by row, so 10 is the first key
  // of the second row.
  clickKey(10);  // Q
  clickKey(0);   // 1
  clickKey(35);  // M
  clickKey(28);  // L
  EXPECT_EQ(name(), "Q1ML");
  clickKey(SceneEvents_77::kDeleteKey);
  EXPECT_EQ(name(), "Q1M");
  clickKey(SceneEvents_77::kEnterKey);
  EXPECT_EQ(attribute("PlayerName"), Value("Q1M"));
}

TEST_F(NameEntry, TheKeysStandWhereTheScreenLaysThemOut) {
  open();
  struct Case {
    int region;
    double x, y;
  } cases[] = {{0, 25, 121},   {9, 426, 121},  {10, 25, 161}, {28, 381, 201},
               {35, 292, 242}, {37, 338, 242}, {36, 423, 58}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.region);
    RegionRef r = sceneScript()->getRegion(c.region);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->getX(), c.x);
    EXPECT_EQ(r->getY(), c.y);
  }
}

TEST_F(NameEntry, DrawsTheNameCentredNearTheTop) {
  open("ACE");
  std::vector<Caption> line = nameLine();
  ASSERT_EQ(line.size(), 1u);
  EXPECT_EQ(line[0].text, "ACE");
  EXPECT_EQ(line[0].y, 60);
  // The width of the text depends on the font, so x is only bounded: the name must start left of
  // 240, but not as far left as 200.
  EXPECT_LT(line[0].x, 240);
  EXPECT_GT(line[0].x, 200);
}

TEST_F(NameEntry, AStoredNameIsReadAsWhatThisScreenCouldType) {
  struct Case {
    Value stored;
    // Lower-case letters are dropped, not raised, so "a b/C<9>" leaves C9. Sixteen letters are cut
    // to ten, null reads as empty and the number 42 as its digits.
    std::string read;
  } cases[] = {{"ACE", "ACE"}, {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJ"}, {"a b/C<9>", "C9"}, {Value(), ""}, {42, "42"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(toText(c.stored));
    restart();
    open(c.stored);
    EXPECT_EQ(name(), c.read);
    EXPECT_EQ(field("_counter").number(), static_cast<double>(c.read.size()));
  }
}

}  // namespace
}  // namespace dx::testing
