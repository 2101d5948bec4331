/*
 * Checks the game's settings, the image set chosen for a screen size, and the preloading of fonts
 * and images. The first two call static functions of MyAssets; the preload tests run loadResources
 * through a fixture whose fake layer decides which files exist. The counts here depend on each
 * other: 15 fonts give a description and a sheet each, 200 sprite frames and 3 backgrounds give
 * one image each, and 30 + 200 + 3 makes the 233 keys. Changing the preload list means changing
 * them together.
 */
#include "config/my_assets.h"

#include <gtest/gtest.h>

#include "config/preload_list.h"
#include "fake_display_layer.h"
#include "platform/input/input.h"

namespace dx {
namespace {

TEST(MyAssetsSettingsTest, EverySettingReadsByName) {
  const std::pair<const char*, Value> expected[] = {
      {"landscape", true},
      {"autorotate", false},
      {"stretchToFit", false},
      {"scaleToFit1", false},
      {"scaleToFit2", false},
      {"scaleToFit3", true},
      {"stageWidth", 480},
      {"stageHeight", 320},
      {"initSceneID", 76},
      {"physicsMode", 0},
      {"gameScale", 3.0},
      {"gameImageBase", "3x"},
      {"antialias", true},
      {"pixelsnap", true},
      {"startInFullScreen", true},
      {"scaleMode", 5},
      {"adPositionBottom", false},
      {"whirlID", ""},
      {"whirlID1", ""},
      {"cpmstarID", ""},
      {"newgroundsID", ""},
      {"newgroundsKey", ""},
      {"releaseMode", true},
      {"showConsole", false},
      {"debugDraw", false},
      {"always1x", false},
      {"maxScale", 3.0},
      {"disableBackButton", false},
  };
  // The sizes must agree before the loop, which reads settings() at the positions of expected; a
  // setting added without a row here fails at this line.
  ASSERT_EQ(MyAssets::settings().size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(MyAssets::settings()[i].first, expected[i].first) << "declaration order at " << i;
    auto v = MyAssets::setting(expected[i].first);
    ASSERT_TRUE(v) << expected[i].first;
    EXPECT_EQ(*v, expected[i].second) << expected[i].first;
  }
  // Lookup is case-sensitive, and a name that is no setting, even that of a MyAssets method, gives
  // an empty result.
  EXPECT_FALSE(MyAssets::setting("StageWidth"));
  EXPECT_FALSE(MyAssets::setting("loadScenes"));
}

TEST(MyAssetsImageSetTest, LargestScaleTheScreenHoldsCappedAtThree) {
  struct Case {
    int w, h;
    double cap;
    ImageSet expected;
  };
  // A set of scale s needs 480 * s by 320 * s pixels, and both sides must fit. 3x needs 1440 by
  // 960, so 1439 by 960 and 1440 by 959 both drop to 2x. The cap then limits the result, and a
  // screen too small for 1x still gets 1x.
  const Case cases[] = {
      {1440, 960, 3, {"3x", 3}},  {3840, 2160, 3, {"3x", 3}},   {1920, 1080, 3, {"3x", 3}},
      {1366, 768, 3, {"2x", 2}},  {1439, 960, 3, {"2x", 2}},    {1440, 959, 3, {"2x", 2}},
      {960, 640, 3, {"2x", 2}},   {959, 640, 3, {"1.5x", 1.5}}, {720, 480, 3, {"1.5x", 1.5}},
      {719, 480, 3, {"1x", 1}},   {480, 320, 3, {"1x", 1}},     {100, 100, 3, {"1x", 1}},
      {3840, 2160, 4, {"4x", 4}}, {3840, 2160, 2, {"2x", 2}},   {1920, 1080, 1, {"1x", 1}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MyAssets::chooseImageSet(c.w, c.h, c.cap), c.expected) << c.w << "x" << c.h << " cap " << c.cap;
  EXPECT_EQ(MyAssets::chooseImageSet(3840, 2160), (ImageSet{"3x", 3}));  // the configured cap
  EXPECT_EQ(MyAssets::windowImageSet(), (ImageSet{"3x", 3}));
}

class PreloadTest : public ::testing::Test {
 protected:
  // Fill layer.presentFiles before calling this. The Input and MyAssets are gone when it returns;
  // the results stay in the fixture's map, layer and progress.
  void load(const std::string& imageSet) {
    Input input;
    MyAssets assets(input);
    assets.loadResources(map, layer, imageSet, [this](int p) { progress.push_back(p); });
  }
  testing::FakeDisplayLayer layer;
  ResourceAssets map;
  std::vector<int> progress;
};

TEST_F(PreloadTest, AllKeysAreStoredEvenWhenEveryFileIsMissing) {
  load("3x");
  ASSERT_EQ(map.size(), 233u);
  EXPECT_EQ(map.keys().front(), "1084.fnt");
  EXPECT_EQ(map.keys()[1], "1084.png");
  EXPECT_EQ(map.keys().back(), "1007-0.png");
  // A missing file still gets its key, with an asset that holds neither text nor bitmap. So a
  // found key does not mean a loaded file, while a key outside the list is not found at all.
  for (const auto& key : map.keys()) EXPECT_TRUE(map.find(key)->empty()) << key;
  EXPECT_EQ(layer.missingReported.size(), 233u);
  // Frames not in the list load on first use instead.
  for (const char* key : {"1102-10.png", "1102-12.png", "1102-13.png", "1243-0.png", "1243-4.png", "1243-8.png"})
    EXPECT_FALSE(map.find(key)) << key;
  for (const char* key : {"1102-11.png", "1102-15.png", "1243-5.png", "1243-7.png", "956-36.png", "1265-0.png"})
    EXPECT_TRUE(map.find(key)) << key;
}

TEST_F(PreloadTest, ReadsFontsAsTextAndImagesUncachedFromTheImageSetFolder) {
  // The key drops the folder and the kind: sprite-1086-3.png is stored as 1086-3.png, and
  // font-1084.fnt as 1084.fnt.
  layer.presentFiles = {"assets/graphics/2x/font-1084.fnt", "assets/graphics/2x/sprite-1086-3.png",
                        "assets/graphics/2x/background-992-0.png"};
  load("2x");
  EXPECT_EQ(map.size(), 233u);
  ASSERT_TRUE(map.find("1084.fnt")->text);
  EXPECT_EQ(*map.find("1084.fnt")->text, "text of assets/graphics/2x/font-1084.fnt");
  EXPECT_TRUE(map.find("1086-3.png")->bitmap);
  EXPECT_TRUE(map.find("992-0.png")->bitmap);
  EXPECT_TRUE(map.find("1086-2.png")->empty());
  int texts = 0, bitmaps = 0;
  for (const auto& call : layer.calls) {
    // rfind with position 0 can match only at the start, so this is a prefix test.
    if (call.rfind("getText ", 0) == 0) ++texts;
    if (call.rfind("getBitmapData ", 0) == 0) {
      ++bitmaps;
      EXPECT_NE(call.find(" uncached"), std::string::npos) << call;
    }
    EXPECT_NE(call.find("assets/graphics/2x/"), std::string::npos) << call;
  }
  EXPECT_EQ(texts, 15);
  // 15 font sheets + 200 sprite frames + 3 backgrounds.
  EXPECT_EQ(bitmaps, 218);
  ASSERT_FALSE(layer.calls.empty());
  EXPECT_EQ(layer.calls[0], "getText assets/graphics/2x/font-1084.fnt");
  EXPECT_EQ(layer.calls[1], "getBitmapData assets/graphics/2x/font-1084.png uncached");
}

TEST_F(PreloadTest, ProgressRunsFromFifteenToThirtyOncePerEntry) {
  load("3x");
  // Progress is reported for empty entries too, so there are 145 reports although only 67 entries
  // load something. The values checked fit 15 + i * 15 / 144 rounded down: entry 9 gives 15.9,
  // entry 10 gives 16.04 and entry 144 gives 30.
  ASSERT_EQ(progress.size(), 145u);
  EXPECT_EQ(progress.front(), 15);
  EXPECT_EQ(progress[9], 15);
  EXPECT_EQ(progress[10], 16);
  EXPECT_EQ(progress.back(), 30);
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
}

TEST(PreloadListTest, CountsByKind) {
  int fonts = 0, sprites = 0, backgrounds = 0, frames = 0, empty = 0;
  for (const auto& e : preloadList()) {
    switch (e.kind) {
      case PreloadEntry::Kind::None:
        ++empty;
        break;
      case PreloadEntry::Kind::Font:
        ++fonts;
        break;
      case PreloadEntry::Kind::Sprite:
        ++sprites;
        // One sprite entry can list several frames, each an image of its own, which is how 49
        // entries make 200 frames.
        frames += static_cast<int>(e.frames.size());
        break;
      case PreloadEntry::Kind::Background:
        ++backgrounds;
        break;
    }
  }
  EXPECT_EQ(preloadList().size(), 145u);
  EXPECT_EQ(empty, 78);
  EXPECT_EQ(fonts, 15);
  EXPECT_EQ(sprites, 49);
  EXPECT_EQ(frames, 200);
  EXPECT_EQ(backgrounds, 3);
}

}  // namespace
}  // namespace dx
