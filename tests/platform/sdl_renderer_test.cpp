// Draws frames in a window on SDL's dummy video driver and reads the screenshot back.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <tuple>
#include <vector>

#include "platform/backend/sdl/sdl_backend.h"
#include "platform/script/graphics.h"
#include "support/fresh_folder.h"
#include "support/game_fonts.h"

namespace dx {
namespace {

// Colours are 0xRRGGBB without alpha, the same form at() returns, so the two compare directly.
constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

DrawCommand background(uint32_t color) {
  DrawCommand c;
  c.kind = DrawCommand::Kind::Background;
  c.color = color;
  return c;
}

// The position is the top left corner and all measures are in stage pixels, of which there are 480
// by 320.
DrawCommand box(DrawCommand::Kind kind, double x, double y, double w, double h, uint32_t color) {
  DrawCommand c;
  c.kind = kind;
  c.x = x;
  c.y = y;
  c.w = w;
  c.h = h;
  c.color = color;
  return c;
}

// An alpha of 1 covers the stage completely and 0 leaves it untouched.
DrawCommand overlay(const std::string& name, uint32_t color, double alpha) {
  DrawCommand c;
  c.kind = DrawCommand::Kind::Overlay;
  c.overlay = name;
  c.color = color;
  c.alpha = alpha;
  return c;
}

// Each test gets its own backend. A test builds a Frame, hands it to show(), which draws it and
// reads the screenshot into image_, and then probes colours with at(); at() needs a successful
// show() first.
class SdlRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both driver names must be in place before the backend is created, because SDL reads them as
    // it starts. A value already in the environment wins.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    SdlBackendOptions options;
    // Without vsync, presenting a frame does not wait for a display.
    options.window.vsync = false;
    options.assetRoot = assetRoot();
    std::string error;
    backend_ = SdlBackend::create(options, error);
    // A fatal failure in SetUp makes gtest leave out the test body, so no test runs with a null
    // renderer_.
    ASSERT_TRUE(backend_) << error;
    // Borrowed, not owned: it comes from backend_ and must not be used once that is gone.
    renderer_ = backend_->backend().renderer;
    shot_ = (shotFolder_ / "shot.png").string();
  }
  void TearDown() override {
    // Members are destroyed only after TearDown, so the surface is freed while the backend is
    // still there. It is null when a test never got as far as show().
    if (image_) SDL_FreeSurface(image_);
    std::filesystem::remove(shot_);
  }

  // The stand-in shapes are tested in a folder without art.
  virtual std::string assetRoot() const { return shotFolder_.path().string(); }

  // Presents the frame and loads its screenshot; pixels are then read in stage coordinates.
  void show(const Frame& frame) {
    renderer_->present(frame);
    ASSERT_TRUE(renderer_->screenshot(shot_));
    if (image_) SDL_FreeSurface(image_);
    SDL_Surface* loaded = IMG_Load(shot_.c_str());
    ASSERT_TRUE(loaded) << IMG_GetError();
    // One known layout, a 32-bit word per pixel, whatever format the file was loaded in; at()
    // relies on it.
    image_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_TRUE(image_);
    // The stage is 480 wide, so a screenshot 1440 wide gives a scale of 3.
    scale_ = image_->w / 480.0;
  }
  // Truncates to the output pixel holding the point: at scale 3, 479.9 becomes 1439, the last
  // column. Callers must keep x in 0 up to but not including 480 and y likewise below 320, and
  // must have an image loaded.
  uint32_t at(double x, double y) const {
    int px = int(x * scale_), py = int(y * scale_);
    // Pitch counts bytes and may include padding, so the row is found on a byte pointer before the
    // cast to pixels.
    auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(image_->pixels) + py * image_->pitch);
    return row[px] & 0xFFFFFF;
  }

  std::unique_ptr<SdlBackend> backend_;
  Renderer* renderer_ = nullptr;
  testing::FreshFolder shotFolder_{"dx-sdl-shot"};
  std::string shot_;
  SDL_Surface* image_ = nullptr;
  double scale_ = 1;
};

TEST_F(SdlRendererTest, ScreenshotIsTheStageAtTheWindowScale) {
  // This has to come before the first show(), since it expects a screenshot with no frame
  // presented to fail.
  EXPECT_FALSE(renderer_->screenshot(shot_)) << "nothing was shown yet";
  Frame frame;
  frame.commands = {background(kRed)};
  show(frame);
  EXPECT_EQ(image_->w, 1440);
  EXPECT_EQ(image_->h, 960);
  EXPECT_EQ(at(0, 0), kRed);
  EXPECT_EQ(at(479.9, 319.9), kRed);
}

// The tile covers 100 to 120 both ways; a shake of 10, -5 moves it to 110 to 130 across and 95 to
// 115 down. So 102, 97 is empty and 112, 97 is blue. The green rectangle stays put, or 312, 97
// would be green.
TEST_F(SdlRendererTest, ShakeMovesTheWorldButNotTheDrawingHandlers) {
  Frame frame;
  frame.commands = {background(0), box(DrawCommand::Kind::Tile, 100, 100, 20, 20, kBlue),
                    box(DrawCommand::Kind::Rect, 300, 100, 20, 20, kGreen)};
  frame.shakeX = 10;
  frame.shakeY = -5;
  show(frame);
  EXPECT_EQ(at(102, 97), 0u) << "the tile left its place";
  EXPECT_EQ(at(112, 97), kBlue);
  EXPECT_EQ(at(128, 112), kBlue);
  EXPECT_EQ(at(302, 102), kGreen);
  EXPECT_EQ(at(312, 97), 0u);
}

TEST_F(SdlRendererTest, ActorShapesHaveAFillAndAOnePixelOutline) {
  Frame frame;
  frame.commands = {background(0)};
  // Four shapes of 60 by 60, set 100 apart so that none touches the next.
  for (auto [shape, x] : {std::pair{"box", 20.0}, {"ellipse", 120.0}, {"triangle", 220.0}, {"blob", 320.0}}) {
    auto actor = box(DrawCommand::Kind::Actor, x, 50, 60, 60, kRed);
    actor.shape = shape;
    actor.outline = kWhite;
    frame.commands.push_back(actor);
  }
  show(frame);
  for (double x : {20.0, 120.0, 220.0, 320.0}) EXPECT_EQ(at(x + 30, x == 220.0 ? 95 : 80), kRed) << x;
  // One stage pixel of outline is three output pixels here. 20.2 lands on output column 60, the
  // first of the outline, and 21.5 on column 64, past its last, 62.
  EXPECT_EQ(at(20.2, 80), kWhite);  // box: left edge
  EXPECT_EQ(at(21.5, 80), kRed);
  EXPECT_EQ(at(21, 51), kRed) << "a box fills its corners";
  // The ellipse's centre is 150, 80 with a radius of 30; this point is 28 off both ways, about
  // 39.6 away, hence outside.
  EXPECT_EQ(at(122, 52), 0u) << "an ellipse leaves its corners";
  EXPECT_EQ(at(150, 50.2), kWhite);  // ellipse: top
  // Ten pixels below the apex the triangle spans only about 245 to 255.
  EXPECT_EQ(at(222, 60), 0u) << "a triangle points up";
  EXPECT_EQ(at(250, 109.8), kWhite);  // triangle: base
  EXPECT_EQ(at(321, 51), kRed) << "an unknown shape draws as a box";
}

TEST_F(SdlRendererTest, TranslucentActorBlendsOnceAndTurnsAboutItsCentre) {
  Frame frame;
  auto actor = box(DrawCommand::Kind::Actor, 100, 100, 100, 20, kWhite);
  actor.outline = kWhite;
  actor.alpha = 0.5;
  // Angles are in radians, so this is a quarter turn. About the centre 150, 110 the 100 by 20 box
  // comes to cover 140 to 160 across and 60 to 160 down.
  actor.angle = 3.14159265358979 / 2;
  frame.commands = {background(0), actor};
  show(frame);
  uint32_t centre = at(150, 110), edge = at(150, 150.2);
  // White at half alpha over black is 127.5; blending it a second time would give about 191.
  EXPECT_NEAR(int(centre & 0xFF), 128, 3);
  EXPECT_EQ(edge, centre) << "the outline must not be drawn over the fill";
  EXPECT_EQ(at(110, 110), 0u) << "turned a quarter, the long side stands upright";
  EXPECT_EQ(at(150, 75), centre);
}

// The stroke lies inside the rectangle: the left side fills columns 100 to 102 and the bottom rows
// 128 to 130, so 102.5 is already empty.
TEST_F(SdlRendererTest, OutlinedRectIsOnlyItsStroke) {
  Frame frame;
  auto rect = box(DrawCommand::Kind::Rect, 100, 100, 50, 30, kGreen);
  rect.filled = false;
  rect.strokeSize = 2;
  frame.commands = {background(0), rect};
  show(frame);
  EXPECT_EQ(at(100.5, 110), kGreen);
  EXPECT_EQ(at(101.5, 110), kGreen);
  EXPECT_EQ(at(102.5, 110), 0u);
  EXPECT_EQ(at(125, 129), kGreen);
  EXPECT_EQ(at(125, 115), 0u);
}

TEST_F(SdlRendererTest, GradientRunsFromTopToBottom) {
  Frame frame;
  auto bg = background(0xCCCCCC);
  bg.gradient = true;
  bg.color2 = 0x666666;
  frame.commands = {bg};
  show(frame);
  EXPECT_NEAR(int(at(240, 0.1) & 0xFF), 0xCC, 2);
  EXPECT_NEAR(int(at(240, 319.9) & 0xFF), 0x66, 2);
  // The middle is the mean of both ends: (204 + 102) / 2 = 153.
  EXPECT_NEAR(int(at(240, 160) & 0xFF), (0xCC + 0x66) / 2, 3);
}

TEST_F(SdlRendererTest, TextIsDrawnAtItsTopLeftAndEmptyOrOddTextDrawsNothingHarmful) {
  auto text = [](const std::string& s, double x) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Text;
    c.text = s;
    c.x = x;
    c.y = 100;
    c.pointSize = 16;
    c.color = kWhite;
    return c;
  };
  Frame frame;
  // The last text mixes a four-byte character, a three-byte one and two bytes that UTF-8 never
  // allows. Nothing is asked of its looks, only that drawing gets through it.
  frame.commands = {background(0), text("MMMM", 50), text("", 250),
                    text("\xF0\x9F\x92\xA9 \xE2\x80\x99 \xFF\xFE broken", 300)};
  show(frame);
  // Counts the output pixels between x0 and x1 that are not black; a step of a third of a stage
  // pixel visits each one at scale 3.
  auto litIn = [&](double x0, double x1) {
    int lit = 0;
    for (double y = 95; y < 125; y += 1.0 / 3)
      for (double x = x0; x < x1; x += 1.0 / 3) lit += at(x, y) != 0;
    return lit;
  };
  EXPECT_GT(litIn(50, 110), 100);
  EXPECT_EQ(litIn(40, 50), 0) << "text starts at its x";
  EXPECT_EQ(litIn(250, 290), 0);
}

TEST_F(SdlRendererTest, FadeCoversTheStageAndCrossfadeShowsTheKeptFrame) {
  Frame old;
  old.commands = {background(kGreen)};
  // Makes the renderer keep this picture, which has to happen before a later frame asks for the
  // crossfade.
  old.captureForCrossfade = true;
  show(old);

  Frame next;
  // The overlay goes over the later commands too.
  next.commands = {background(kRed), overlay("crossfade", 0, 1), box(DrawCommand::Kind::Rect, 0, 0, 10, 10, kBlue)};
  show(next);
  // The blue rectangle follows the overlay in the list, yet green shows here: overlays are drawn
  // last.
  EXPECT_EQ(at(5, 5), kGreen);
  EXPECT_EQ(at(240, 160), kGreen);

  next.commands[1].alpha = 0;
  show(next);
  EXPECT_EQ(at(240, 160), kRed);

  next.commands = {background(kWhite), overlay("fade", 0, 0.5)};
  show(next);
  EXPECT_NEAR(int(at(240, 160) & 0xFF), 127, 3);
}

TEST_F(SdlRendererTest, ScanlinesDarkenEveryFewPixelsAndGrainChangesEachFrame) {
  DrawCommand lines;
  lines.kind = DrawCommand::Kind::Effect;
  lines.effect = "scanlines";
  lines.size = 3;  // one row in three of the output: one per stage pixel at scale 3
  Frame frame;
  frame.commands = {background(kWhite), lines};
  show(frame);
  // Stage row 10 is output rows 30 to 32. This reads row 30, which is darkened, and the next check
  // reads row 31, which is not.
  EXPECT_LT(at(100, 10) & 0xFF, 0xFFu);
  EXPECT_EQ(at(100, 10.5), kWhite);

  DrawCommand grain;
  grain.kind = DrawCommand::Kind::Effect;
  grain.effect = "grain";
  grain.amount = 0.5;
  grain.size = 1;
  frame.commands = {background(0x808080), grain};
  show(frame);
  uint32_t a = at(200, 200), b = at(201, 200);
  show(frame);
  // Random grain may repeat a value by chance, so a difference between neighbours or between two
  // frames is enough.
  EXPECT_TRUE(a != b || at(200, 200) != a) << "grain must vary";
}

TEST(SdlAudio, MissingClipsDeviceOrChannelsNeverFail) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  SdlAudio audio(std::string(DX_SOURCE_DIR) + "/assets");
  // Three clips that cannot sound: an absent file, a path that climbs out of the asset folder and
  // an empty path. All must pass quietly.
  Sound missing{1, "nothing", "sounds/no-such-clip.wav", 100};
  Sound climbing{2, "outside", "../../etc/passwd", 100};
  Sound silent{3, "silent", "", 0};
  for (int i = 0; i < 2; ++i) {  // the second round comes from the cache
    audio.play(0, missing, false);
    audio.play(1, climbing, true);
    audio.play(2, silent, false);
  }
  // Channel numbers outside the usable range must be ignored. SDL_mixer itself reads -1 as every
  // channel, so it cannot simply be passed on.
  audio.play(-1, missing, false);
  audio.play(32, missing, false);
  // Neither NaN nor 7 is a volume between 0 and 1, and converting NaN to an integer is undefined
  // in C++.
  audio.setVolume(0, std::nan(""));
  audio.setVolume(0, 7);
  audio.setVolume(99, 0.5);
  audio.stop(31);
  audio.stop(1000);
  if (audio.available()) {
    // With -1 this counts the playing channels; it is asked only when a device was opened.
    EXPECT_EQ(Mix_Playing(-1), 0);
  }
}

TEST(SdlAudio, ClipsPlayLoopAndStopOnTheirChannel) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  SdlAudio audio(std::string(DX_SOURCE_DIR) + "/assets");
  if (!audio.available()) GTEST_SKIP() << "no audio device, not even the dummy one";
  Sound tune{1173, "m_Main", "sounds/1173.wav", 4000};
  Sound missing{1, "nothing", "sounds/no-such-clip.wav", 100};
  audio.play(0, tune, true);
  audio.play(5, tune, false);
  EXPECT_TRUE(Mix_Playing(0));
  EXPECT_TRUE(Mix_Playing(5));
  audio.setVolume(5, 0.5);
  // A volume of -1 only queries, so the reading changes nothing. Half of the maximum 128 is 64.
  EXPECT_EQ(Mix_Volume(5, -1), MIX_MAX_VOLUME / 2);
  // A clip that cannot be opened still ends what the channel played.
  audio.play(5, missing, false);
  EXPECT_FALSE(Mix_Playing(5));
  EXPECT_EQ(Mix_Volume(5, -1), MIX_MAX_VOLUME / 2) << "the volume stays with the channel";
  audio.stop(0);
  EXPECT_FALSE(Mix_Playing(0));
}

// --- The generated art -------------------------------------------------------------------

class SdlArtRendererTest : public SdlRendererTest {
 protected:
  // SetUp calls this after construction is complete, so the override is the one reached and the
  // backend loads the real art.
  std::string assetRoot() const override { return std::string(DX_SOURCE_DIR) + "/assets"; }

  DrawCommand actor(int type, const std::string& animation, int frame, double x) {
    DrawCommand c = box(DrawCommand::Kind::Actor, x, 100, 16, 30, kRed);
    c.typeId = type;
    c.animation = animation;
    c.frame = frame;
    return c;
  }
  // Visits each output pixel of the area once and keeps the distinct colours, so one colour means
  // a flat fill.
  std::set<uint32_t> coloursIn(double x, double y, double w, double h) const {
    std::set<uint32_t> out;
    for (double py = y; py < y + h; py += 1 / scale_)
      for (double px = x; px < x + w; px += 1 / scale_) out.insert(at(px, py));
    return out;
  }
};

TEST_F(SdlArtRendererTest, AnActorWithAnImageIsDrawnFromItsSheetAndOneWithoutKeepsItsShape) {
  // An image needs both a known type and a known animation: the second actor lacks the animation,
  // the third the type, and both fall back.
  Frame frame;
  frame.commands = {background(0), actor(1181, "Idle Right", 0, 100), actor(1181, "No Such Look", 0, 200),
                    actor(999999, "Idle Right", 0, 300)};
  show(frame);
  EXPECT_GE(coloursIn(100, 100, 16, 30).size(), 5u) << "the soldier is more than a flat box";
  EXPECT_EQ(at(100, 100), 0u) << "the sprite's transparent corner shows the backdrop";
  for (double x : {200.0, 300.0}) {
    SCOPED_TRACE(x);
    EXPECT_EQ(at(x + 8, 115), kRed) << "the stand-in shape";
  }
}

TEST_F(SdlArtRendererTest, SpritesScaleWithoutBlurEachArtPixelIsOneFlatBlock) {
  Frame frame;
  frame.commands = {background(0), actor(1181, "Idle Right", 0, 100)};
  show(frame);
  // At a scale of 1 each block would be a single pixel and the comparison below would prove
  // nothing.
  ASSERT_GT(scale_, 1.5) << "the window must be larger than the stage";
  int n = int(std::round(scale_));
  for (int y = 100; y < 130; ++y)
    for (int x = 100; x < 116; ++x) {
      // Sampling at the centre of an output pixel keeps truncation from slipping to a neighbour.
      // At scale 3 the nine samples of a block must equal its top left one.
      uint32_t first = at(x + 0.5 / n, y + 0.5 / n);
      for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
          ASSERT_EQ(at(x + (i + 0.5) / n, y + (j + 0.5) / n), first) << "art pixel " << x << ", " << y;
    }
}

TEST_F(SdlArtRendererTest, TheDrawnFrameFollowsTheActorsFrameCounter) {
  auto shoot = [&](int f) {
    Frame frame;
    frame.commands = {background(0), actor(1181, "Walk Right", f, 100)};
    show(frame);
    std::vector<uint32_t> pixels;
    for (double y = 100; y < 130; y += 0.5)
      for (double x = 100; x < 116; x += 0.5) pixels.push_back(at(x, y));
    return pixels;
  };
  // With four frames, counter 4 wraps to 4 % 4 = 0.
  auto first = shoot(0), second = shoot(1), wrapped = shoot(4);
  EXPECT_NE(first, second);
  EXPECT_EQ(first, wrapped) << "four frames: the fifth is the first again";
}

TEST_F(SdlArtRendererTest, TilesAreTexturedInTheirColourAndTheSceneGetsItsBackdrop) {
  Frame frame;
  DrawCommand bg = background(0x204060);
  bg.sceneId = 39;
  frame.commands = {bg, box(DrawCommand::Kind::Tile, 100, 100, 16, 16, 0x808080)};
  show(frame);
  auto tile = coloursIn(100, 100, 16, 16);
  EXPECT_GE(tile.size(), 2u) << "a pattern, not a flat fill";
  // Tinting multiplies the texture by the tile's colour, which can only darken, so 0x80 is the
  // upper limit for red.
  for (uint32_t c : tile) EXPECT_LE((c >> 16) & 0xFF, 0x80u) << "tinted by the tile's colour";
  EXPECT_GE(coloursIn(0, 0, 480, 320).size(), 4u) << "the backdrop's shades over the scene colour";
}

TEST_F(SdlArtRendererTest, TheBackdropDriftsAtAQuarterOfTheCamerasPaceAndMeetsItsMirrorWithoutASeam) {
  // One row of the backdrop, sampled at the middle of each stage pixel, seen from a camera at x.
  auto row = [&](double cameraX) {
    Frame frame;
    DrawCommand bg = background(0x204060);
    bg.sceneId = 39;
    bg.x = cameraX;
    frame.commands = {bg};
    show(frame);
    std::vector<uint32_t> out;
    for (int x = 0; x < 480; ++x) out.push_back(at(x + 0.5, 200.5));
    return out;
  };
  const auto still = row(0);
  ASSERT_GE(std::set<uint32_t>(still.begin(), still.end()).size(), 3u) << "a backdrop with something to see";
  // A camera at 160 moves the backdrop 160 / 4 = 40. Likewise 4 * 480 brings the mirrored copy
  // fully into view, and 4 * 960 goes past both to the start again.
  const auto moved = row(160);  // 40 stage pixels of drift
  const auto mirrored = row(4 * 480);
  const auto round = row(4 * 960);
  // The backdrop is translucent shades; blending may round a channel differently by one.
  auto same = [](uint32_t a, uint32_t b) {
    for (int shift : {0, 8, 16})
      if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 2) return false;
    return true;
  };
  // Stops at 440 because the last 40 columns show what has just drifted in from the mirrored copy.
  for (int x = 0; x < 440; ++x) EXPECT_PRED2(same, moved[x], still[x + 40]) << x;
  for (int x = 0; x < 480; ++x) EXPECT_PRED2(same, mirrored[x], still[479 - x]) << x;
  for (int x = 0; x < 480; ++x) EXPECT_PRED2(same, round[x], still[x]) << "two copies on, the same picture at " << x;
}

TEST_F(SdlArtRendererTest, ABitmapTextsInkStartsAtItsXAndItsOutlineEndsAtItsRightEdge) {
  std::string error;
  auto glyphs = testing::readGameFont(1084, "3x", &error);
  ASSERT_TRUE(glyphs) << error;
  FontLibrary fonts;
  fonts.setBitmapFont(1084, glyphs, 3);
  Font hud{1084, FontLibrary::kMonoFace, 8, 0xFFFFFF};
  Graphics g(fonts, 3);
  Frame frame;
  frame.commands = {background(kBlue)};
  // Text drawn through g is appended to this frame, so the background stays command 0 and the two
  // texts become 1 and 2. It must come before any drawing.
  g.beginFrame(&frame);
  g.setFont(&hud);
  g.fillColor = 0xFFE040;
  // Right-aligned at 460, the way the HUD places the weapon's name.
  for (const auto& [text, y] : {std::pair<std::string, double>{"HM249", 100}, {"GOAL: FREE THE HOSTAGE", 150}}) {
    // The width is measured in font pixels, three to a stage pixel, so it is divided before being
    // subtracted from the right edge.
    const double w = g.getTextWidth(&hud, text) / 3;
    g.drawString(text, 460 - w, y);
  }
  show(frame);
  // Whole output pixels, so no rounding of stage coordinates blurs an edge.
  auto pixel = [&](int ox, int oy) {
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(image_->pixels) + oy * image_->pitch)[ox] &
           0xFFFFFF;
  };
  const int s = int(scale_);
  for (int text = 0; text < 2; ++text) {
    const DrawCommand& c = frame.commands[1 + text];
    SCOPED_TRACE(c.text);
    // The left bounds start at the far right and right at 0, so the first pixel found replaces
    // them. right is exclusive, one past the last pixel.
    int left = image_->w, right = 0, inkLeft = image_->w, inTextColour = 0;
    // From 5 above to 20 below the text's y; the texts are 50 apart, so neither scan meets the
    // other's pixels.
    for (int oy = int(c.y - 5) * s; oy < int(c.y + 20) * s; ++oy)
      for (int ox = 300 * s; ox < image_->w; ++ox) {
        uint32_t colour = pixel(ox, oy);
        if (colour == kBlue) continue;
        left = std::min(left, ox);
        right = std::max(right, ox + 1);
        if (colour == 0xFFE040) {
          ++inTextColour;
          inkLeft = std::min(inkLeft, ox);
        }
        EXPECT_GE(oy, c.y * s) << "above the text's top";
        EXPECT_LT(oy, c.y * s + glyphs->lineHeight()) << "below its line";
      }
    EXPECT_GT(inTextColour, 50) << "glyphs drawn in the fill colour";
    EXPECT_EQ(inkLeft, c.x * s) << "the first glyph's ink starts at the text's x";
    // xoffset is in font pixels: at scale 3 an offset of -1 puts the outline one output pixel left
    // of the ink.
    EXPECT_EQ(left, (c.x + glyphs->glyph(c.text[0]).xoffset / 3.0) * s) << "its outline one glyph pixel before";
    EXPECT_EQ(right, (c.x + c.w) * s) << "the last glyph's outline ends where the measured width does";
  }
}

// The story's title card is a light grey gradient under white texts: every white pixel of a
// text touches only white or the glyphs' dark outline, never the card, so the letters hold
// their contrast on its light top as on a white, grey or black backdrop.
TEST_F(SdlArtRendererTest, AWhiteTextIsRingedInDarkOnTheTitleCardAndOnLightGreyAndDarkBackdrops) {
  struct Backdrop {
    const char* name;
    uint32_t top, bottom;
  };
  // Equal top and bottom make a flat backdrop. Even the lightest, 0xF0F0F0, is not pure white, so
  // the scan below cannot take it for text.
  const Backdrop backdrops[] = {{"the title card", 0xCCCCCC, 0x666666},
                                {"near white", 0xF0F0F0, 0xF0F0F0},
                                {"mid grey", 0x808080, 0x808080},
                                {"black", 0x000000, 0x000000}};
  // setFont is given pointers into this map, so it has to outlive the drawing.
  const auto fonts = testing::gameFonts();
  for (const Backdrop& backdrop : backdrops) {
    SCOPED_TRACE(backdrop.name);
    FontLibrary library;
    std::map<int, std::shared_ptr<const BitmapFont>> glyphs;
    for (int id : {830, 871}) {
      std::string error;
      glyphs[id] = testing::readGameFont(id, "3x", &error);
      ASSERT_TRUE(glyphs[id]) << error;
      library.setBitmapFont(id, glyphs[id], 3);
    }
    Graphics g(library, 3);
    Frame frame;
    DrawCommand card = background(backdrop.top);
    card.gradient = true;
    card.color2 = backdrop.bottom;
    frame.commands = {card};
    g.beginFrame(&frame);
    g.fillColor = kWhite;
    // Centred the way the story centres them, high on the card where it is lightest.
    for (const auto& [id, text, y] :
         {std::tuple<int, std::string, double>{830, "TUTORIAL", 20}, {871, "Learn to play DURVANTEX", 60}}) {
      g.setFont(&fonts.at(id));
      // Centres on 240, half the stage: a measured width of 300 is 100 stage pixels, so the text
      // starts at 190.
      g.drawString(text, 240 - g.getTextWidth(&fonts.at(id), text) / 3 / 2, y);
    }
    show(frame);
    const int s = int(scale_);
    auto pixel = [&](int ox, int oy) {
      return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(image_->pixels) + oy * image_->pitch)[ox] &
             0xFFFFFF;
    };
    // Dark means that even the brightest channel is at most 0x30.
    auto dark = [](uint32_t c) { return std::max({c >> 16 & 0xFF, c >> 8 & 0xFF, c & 0xFF}) <= 0x30; };
    for (size_t i = 1; i < frame.commands.size(); ++i) {
      const DrawCommand& c = frame.commands[i];
      SCOPED_TRACE(c.text);
      int white = 0, ringed = 0, touchesCard = 0;
      // The scanned box reaches two stage pixels beyond the text on each side, to take in the
      // outline.
      const int x0 = int(c.x - 2) * s, x1 = int(c.x + c.w + 2) * s;
      const int y0 = int(c.y - 2) * s, y1 = int(c.y + glyphs[c.fontId]->lineHeight() / 3.0 + 2) * s;
      for (int oy = y0; oy < y1; ++oy)
        for (int ox = x0; ox < x1; ++ox) {
          if (pixel(ox, oy) != kWhite) continue;
          ++white;
          // Looks at the four direct neighbours and counts pairs, so one white pixel can add up to
          // four. A half-blended grey edge is neither white nor dark and would count as touching
          // the card.
          for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const uint32_t next = pixel(ox + dx, oy + dy);
            if (next == kWhite) continue;
            if (dark(next))
              ++ringed;
            else
              ++touchesCard;
          }
        }
      EXPECT_GT(white, 100) << "the text is drawn in white";
      EXPECT_GT(ringed, 50) << "its letters are ringed in dark";
      EXPECT_EQ(touchesCard, 0) << "white pixels touch the backdrop";
    }
  }
}

}  // namespace
}  // namespace dx
