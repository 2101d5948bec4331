// The generated art against the content: every actor type and animation has a sprite with as
// many frames as the animation's clock steps through, and the drawn frame follows that clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "platform/content/content_loader.h"
#include "platform/media/art_index.h"
#include "support/scene_harness.h"

namespace dx {
namespace {

// The root comes from a macro set at build time, not from the working directory at run time.
const std::filesystem::path kAssets = std::filesystem::path(DX_SOURCE_DIR) / "assets";
const std::filesystem::path kArtDir = kAssets / "art";

// Width and height from a PNG's header; {0, 0} when the file is not a PNG.
std::pair<int, int> pngSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char head[24] = {};
  // A file shorter than 24 bytes, or one that cannot be opened, fails this read and counts as no
  // PNG. The 24 bytes take in the 8-byte signature, the length and name of the first chunk, then
  // the width at byte 16 and the height at byte 20.
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return {0, 0};
  const unsigned char magic[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (!std::equal(magic, magic + 8, head)) return {0, 0};
  // PNG stores its numbers with the highest byte first. Each byte is widened to unsigned before
  // the shift, as a byte of 0x80 or more shifted by 24 would not fit a signed int. The bytes 00 00
  // 01 E0 give 256 + 224 = 480.
  auto be = [&](int at) {
    return int(uint32_t(head[at]) << 24 | uint32_t(head[at + 1]) << 16 | uint32_t(head[at + 2]) << 8 | head[at + 3]);
  };
  return {be(16), be(20)};
}

class CommittedArtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto error = ContentLoader(kAssets / "data").loadResources(resources);
    // A fatal failure in SetUp keeps the test body from running, so the tests can rely on loaded
    // resources.
    ASSERT_FALSE(error) << error->message();
    std::string problem;
    art = ArtIndex::load(kArtDir.string(), &problem);
    // The index keeps its good entries when it drops bad ones, so only an empty problem text shows
    // that the whole index was accepted.
    ASSERT_TRUE(problem.empty()) << problem;
  }
  Resources resources;
  ArtIndex art;
};

TEST_F(CommittedArtTest, EveryActorTypeAndAnimationOfTheContentHasAnImageWithItsFrames) {
  ASSERT_FALSE(resources.types.empty());
  // Animations can share a sheet, so the size of each file is read once and kept by name.
  std::map<std::string, std::pair<int, int>> sizes;
  for (const auto& [id, type] : resources.types) {
    for (const Animation& anim : type.animations) {
      SCOPED_TRACE(type.name + " / " + anim.name);
      const SpriteCell* cell = art.sprite(type.id, anim.name);
      // This check is fatal because the cell is dereferenced below. The size checks after it are
      // not, so one run reports the mismatches of many sprites.
      ASSERT_NE(cell, nullptr) << "rerun tools/make_art.py";
      EXPECT_EQ(cell->frames, anim.frames);
      EXPECT_EQ(cell->w, int(std::round(anim.width)));
      EXPECT_EQ(cell->h, int(std::round(anim.height)));
      if (!sizes.count(cell->file)) sizes[cell->file] = pngSize(kArtDir / cell->file);
      auto [w, h] = sizes[cell->file];
      // Frames lie side by side in one row, so the last one ends at x + frames * w. Three frames
      // of width 10 from x = 4 need a sheet at least 34 wide. A sheet that pngSize could not read
      // counts as 0 by 0 and fails here as well.
      EXPECT_LE(cell->x + cell->frames * cell->w, w) << cell->file;
      EXPECT_LE(cell->y + cell->h, h) << cell->file;
    }
  }
}

TEST_F(CommittedArtTest, TheTerrainTilesAndEveryScenesBackdropAreThere) {
  ASSERT_FALSE(art.tileFile().empty());
  auto [w, h] = pngSize(kArtDir / art.tileFile());
  // The tiles form a single row with one square for each kind, so the height is that of one tile.
  EXPECT_EQ(w, art.tileSize() * art.tileKinds());
  EXPECT_EQ(h, art.tileSize());
  for (int id : {39, 76}) {
    SCOPED_TRACE(id);
    ASSERT_FALSE(art.backdrop(id).empty());
    EXPECT_EQ(pngSize(kArtDir / art.backdrop(id)), std::make_pair(480, 320));
  }
}

TEST(SpriteCellTest, TheFrameCounterPicksAColumnAndWrapsPastTheSheet) {
  // With x = 4, width 10 and 3 frames the columns start at 4, 14 and 24. Counter 3 wraps to the
  // first column and -1 to the last. A bare % would leave -1 negative and give 4 - 10 = -6.
  SpriteCell cell{"a.png", 4, 0, 10, 8, 3};
  struct Case {
    int frame, x;
  };
  for (Case c : {Case{0, 4}, Case{1, 14}, Case{2, 24}, Case{3, 4}, Case{-1, 24}}) {
    SCOPED_TRACE(c.frame);
    EXPECT_EQ(cell.frameX(c.frame), c.x);
  }
}

TEST(ArtIndexTest, MalformedEntriesAreSkippedAndReportedWhileGoodOnesStay) {
  struct Case {
    const char* name;
    const char* entry;
  };
  // Each entry breaks one rule, so a failing case points at the rule that no longer holds. Leaving
  // out the frame count drops the animation too: it has no default.
  const Case cases[] = {
      {"a negative size", R"({"file": "a.png", "animations": {"x": {"x": 0, "y": 0, "w": -3, "h": 8, "frames": 1}}})"},
      {"no frames", R"({"file": "a.png", "animations": {"x": {"x": 0, "y": 0, "w": 3, "h": 8}}})"},
      {"a file outside the art folder",
       R"({"file": "../../etc/passwd", "animations": {"x": {"x": 0, "y": 0, "w": 3, "h": 8, "frames": 1}}})"},
      {"an absolute file",
       R"({"file": "/tmp/a.png", "animations": {"x": {"x": 0, "y": 0, "w": 3, "h": 8, "frames": 1}}})"},
      {"a text where a number belongs",
       R"({"file": "a.png", "animations": {"x": {"x": "0", "y": 0, "w": 3, "h": 8, "frames": 1}}})"},
      {"too many frames",
       R"({"file": "a.png", "animations": {"x": {"x": 0, "y": 0, "w": 3, "h": 8, "frames": 100000}}})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The bad entry is type 7 and a good one follows as type 8 in the same text, which shows that
    // reading goes on after a skip.
    std::string text =
        std::string(R"({"types": {"7": )") + c.entry +
        R"(, "8": {"file": "b.png", "animations": {"Walk": {"x": 0, "y": 2, "w": 4, "h": 5, "frames": 2}}}}})";
    std::string problem;
    ArtIndex index = ArtIndex::parse(text, &problem);
    EXPECT_EQ(index.sprite(7, "x"), nullptr);
    EXPECT_FALSE(problem.empty());
    ASSERT_NE(index.sprite(8, "Walk"), nullptr);
    EXPECT_EQ(index.sprite(8, "Walk")->frames, 2);
  }
  // Text that is no index at all gives an empty one. The problem argument is left out here, so
  // parse has to work without it.
  for (const char* text : {"", "[1, 2]", "{\"types\": 5}", "not json"}) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(ArtIndex::parse(text).empty());
  }
}

TEST(ArtIndexTest, AMissingIndexLeavesTheArtEmptyWithOneReason) {
  std::string problem;
  EXPECT_TRUE(ArtIndex::load((kArtDir / "no-such-folder").string(), &problem).empty());
  EXPECT_NE(problem.find("no art index"), std::string::npos);
}

TEST_F(CommittedArtTest, AWalkingHerosDrawnFrameStepsWithItsAnimationClock) {
  const ActorType* hero = resources.type(1181);
  ASSERT_NE(hero, nullptr);
  const Animation* walk = hero->animation("Walk Right");
  ASSERT_NE(walk, nullptr);
  ASSERT_GT(walk->frames, 1);
  const SpriteCell* cell = art.sprite(1181, "Walk Right");
  ASSERT_NE(cell, nullptr);

  testing::SceneDesc desc;
  // The changes go to a copy, as the hero in the resources is const.
  ActorType type = *hero;
  type.scripts.clear();  // only its looks and clock
  type.body = BodyDef{};
  type.shapes.clear();
  // With the scripts gone nothing asks for an animation, so the default one has to be the walk.
  type.defaultAnimation = "Walk Right";
  desc.types = {type};
  desc.actors = {testing::placed(1, 1181, 100, 100)};
  testing::SceneHarness scene(desc);

  // Draws first, so the frame found belongs to the present moment. If the hero is not drawn the
  // result is -1, which is not among the expected frames and fails the comparison.
  auto drawnFrame = [&] {
    scene.draw();
    for (const DrawCommand& c : scene.engine().lastFrame().commands)
      if (c.kind == DrawCommand::Kind::Actor && c.typeId == 1181) return c.frame;
    return -1;
  };
  // A step counts as 10 ms, so a frame of 100 ms takes 10 steps. Rounding up makes sure the
  // frame's time has passed before the next look.
  int stepsPerFrame = int(std::ceil(walk->frameMs / 10));
  std::vector<int> seen, xs;
  // The look comes before the step, so frame 0 is seen first. One extra round catches the wrap: 4
  // frames give 0, 1, 2, 3, 0.
  for (int i = 0; i <= walk->frames; ++i) {
    int f = drawnFrame();
    seen.push_back(f);
    xs.push_back(cell->frameX(f));
    scene.step(stepsPerFrame);
  }
  std::vector<int> expected;
  for (int i = 0; i < walk->frames; ++i) expected.push_back(i);
  expected.push_back(0);  // it loops
  EXPECT_EQ(seen, expected);
  ASSERT_GE(xs.size(), 2u);
  // The counter alone could move while the same column is drawn, so the sheet position is checked
  // too.
  EXPECT_NE(xs[0], xs[1]);
  EXPECT_EQ(xs.front(), xs.back());
}

}  // namespace
}  // namespace dx
