/*
 * Checks how Graphics measures text and turns drawing calls into commands. The fixture opens a
 * Frame, drawing calls append to it, and tests read the newest command through last(). State lasts
 * for different spans: a new handler or frame resets pen and translation but keeps the font, while
 * a new scene resets the font as well. Measured widths are compared with what SDL_ttf reports for
 * the same face at the scaled pixel size.
 */
#include "platform/script/graphics.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace dx {
namespace {

// The width that SDL_ttf itself reports for the face at a pixel size.
int ttfWidth(const char* face, int px, const std::string& text) {
  TTF_Init();
  std::unique_ptr<TTF_Font, void (*)(TTF_Font*)> f(TTF_OpenFont(face, px), TTF_CloseFont);
  // The width stays -1 if the face cannot be opened, so the comparison fails instead of matching a
  // measured zero.
  int w = -1, h = 0;
  if (f) TTF_SizeUTF8(f.get(), text.c_str(), &w, &h);
  TTF_Quit();
  return w;
}

class GraphicsTest : public ::testing::Test {
 protected:
  GraphicsTest() {
    // The id differs from the default font's 0, so a command shows which of the two fonts it used.
    title.id = 830;
    title.face = FontLibrary::kMonoFace;
    title.pointSize = 10;
    // Drawing outside a frame is dropped, so without this call last() would have nothing to
    // return.
    g.beginFrame(&frame);
  }
  // Needs at least one recorded command, since back() on an empty list is undefined.
  const DrawCommand& last() const { return frame.commands.back(); }

  FontLibrary fonts;
  // Built from `fonts`, which must therefore stay declared above it.
  Graphics g{fonts};
  Frame frame;
  Font title;
};

TEST_F(GraphicsTest, TextWidthIsTheTrueTypeWidthAtThreeTimesThePointSize) {
  ASSERT_EQ(g.scale(), 3);
  for (std::string text : {"LOADING", "Mission 01: \u2019", "a", "  lead"}) {
    SCOPED_TRACE(text);
    // 10 points times the scale of 3 gives 30 pixels. Without a font, the default 8 points give
    // 24.
    EXPECT_EQ(g.getTextWidth(&title, text), ttfWidth(FontLibrary::kMonoFace, 30, text));
    EXPECT_EQ(g.getTextWidth(nullptr, text), ttfWidth(FontLibrary::kDefaultFace, 24, text));
  }
  EXPECT_EQ(g.getTextWidth(&title, ""), 0);
}

TEST_F(GraphicsTest, TrailingBlanksWidenTheText) {
  double bare = g.getTextWidth(nullptr, "SCORE");
  double one = g.getTextWidth(nullptr, "SCORE ");
  double two = g.getTextWidth(nullptr, "SCORE  ");
  EXPECT_GT(one, bare);
  // The second blank must add as much as the first; one pixel of difference is allowed.
  EXPECT_NEAR(two - one, one - bare, 1);
}

TEST_F(GraphicsTest, AFaceThatCannotBeOpenedMeasuresWithAFixedAdvance) {
  Font broken;
  broken.id = 1217;
  broken.face = "/nonexistent/broken.ttf";
  broken.pointSize = 6;
  // 0.6 × 18 px per character; "é" is one character of two bytes.
  EXPECT_DOUBLE_EQ(g.getTextWidth(&broken, "caf\xC3\xA9"), 4 * 0.6 * 18);
  // The trailing blank counts like any character: 3 × 10.8 = 32.4.
  EXPECT_DOUBLE_EQ(g.getTextWidth(&broken, "ab "), 3 * 0.6 * 18);
  g.setFont(&broken);
  g.drawString("still drawn", 1, 1);
  // The command keeps the chosen font's id even though its face cannot be opened.
  EXPECT_EQ(last().fontId, 1217);
}

TEST_F(GraphicsTest, ABrokenFaceIsReportedOnceNotEveryFrame) {
  Font small, large;
  // Two sizes of one face are measured, so a report made once per size would show up as a second
  // message.
  small.face = large.face = "/nonexistent/once.ttf";
  small.pointSize = 6;
  large.pointSize = 12;
  ::testing::internal::CaptureStderr();
  for (int frameNo = 0; frameNo < 3; ++frameNo) {
    g.getTextWidth(&small, "abc");
    g.getTextWidth(&large, "abc");
  }
  std::string err = ::testing::internal::GetCapturedStderr();
  size_t first = err.find("cannot open");
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(err.find("cannot open", first + 1), std::string::npos) << err;
}

// The bytes FF and FE never occur in valid UTF-8.
TEST_F(GraphicsTest, BrokenUtf8NeitherFailsNorMeasuresZero) { EXPECT_GT(g.getTextWidth(nullptr, "ab\xFF\xFE"), 0); }

TEST_F(GraphicsTest, DrawStringTruncatesThePositionAndKeepsTheTextVerbatim) {
  struct Case {
    double x, y, wantX, wantY;
  };
  // Positions are cut towards zero, not rounded down: -3.6 becomes -3 and -0.5 becomes 0, where
  // rounding down would give -4 and -1.
  for (Case c :
       {Case{10.7, 20.2, 10, 20}, Case{0.99, 119.999, 0, 119}, Case{-3.6, -0.5, -3, 0}, Case{240, 160, 240, 160}}) {
    g.drawString("HI  ", c.x, c.y);
    EXPECT_EQ(last().x, c.wantX) << c.x;
    EXPECT_EQ(last().y, c.wantY) << c.y;
  }
  EXPECT_EQ(last().kind, DrawCommand::Kind::Text);
  EXPECT_EQ(last().text, "HI  ");
  size_t before = frame.commands.size();
  g.drawString("", 5, 5);
  // An empty string adds no command at all.
  EXPECT_EQ(frame.commands.size(), before);
}

TEST_F(GraphicsTest, TheFontCarriesOverToTheNextHandlerButThePenAndTheTranslateDoNot) {
  // First handler: picks a font, tints, dims, thickens the stroke, moves the origin.
  g.beginHandler();
  g.setFont(&title);
  g.fillColor = 0x00CCCC;
  g.strokeColor = 0xCCCCCC;
  g.strokeSize = 3;
  g.alpha = 0.2;
  g.translate(0, -40.5);
  g.drawString("credits", 10, 100);
  // The translation is added before the cut: 100 - 40.5 = 59.5, which becomes 59.
  EXPECT_EQ(last().y, 59);
  EXPECT_DOUBLE_EQ(last().alpha, 0.2);
  EXPECT_EQ(last().color, 0x00CCCCu);

  // Second handler sets nothing of its own: the font it inherits, the pen it does not.
  g.beginHandler();
  // Passing null leaves the current font in place; it does not switch back to the default.
  g.setFont(nullptr);
  g.drawString("hud", 10, 100);
  EXPECT_EQ(last().fontId, 830);
  EXPECT_EQ(last().pointSize, 10);
  EXPECT_EQ(last().color, 0xFFFFFFu);
  EXPECT_DOUBLE_EQ(last().alpha, 1);
  EXPECT_EQ(last().y, 100);
  g.drawRect(1, 2, 3, 4);
  EXPECT_EQ(last().color, 0xFFFFFFu);
  EXPECT_DOUBLE_EQ(last().strokeSize, 1);

  // The next frame keeps the font too, and starts with a fresh pen.
  g.alpha = 0.5;
  g.translate(5, 5);
  Frame next;
  g.beginFrame(&next);
  g.fillRect(1, 2, 3, 4);
  g.drawString("next", 0, 0);
  ASSERT_EQ(next.commands.size(), 2u);
  // With the translation of 5 still active this would be 6.
  EXPECT_EQ(next.commands[0].x, 1);
  EXPECT_DOUBLE_EQ(next.commands[0].alpha, 1);
  EXPECT_EQ(next.commands[1].fontId, 830);
}

TEST_F(GraphicsTest, ASceneStartsWithTheDefaultFontAndPen) {
  g.setFont(&title);
  g.fillColor = 0xFF0000;
  g.alpha = 0.2;
  // Unlike beginHandler() and beginFrame(), this also forgets the chosen font, so the text falls
  // back to font 0.
  g.beginScene();
  g.drawString("new scene", 0, 0);
  EXPECT_EQ(last().fontId, 0);
  EXPECT_EQ(last().color, 0xFFFFFFu);
  EXPECT_DOUBLE_EQ(last().alpha, 1);
}

TEST_F(GraphicsTest, QuoteCodesAreDrawnAndMeasuredAsTheQuotesTheyStandFor) {
  struct Case {
    std::string text, drawn;
  };
  // A complete code becomes one quote character. In "~~x2018" the first tilde stands for itself
  // and reading resumes at the second, which begins a code.
  for (const Case& c : {
           Case{"Don~x2019t cry.", "Don\u2019t cry."},
           Case{"Press ~x2018V~x2019 to throw a grenade.", "Press \u2018V\u2019 to throw a grenade."},
           Case{"~x2019~x2019", "\u2019\u2019"},
           Case{"~x201", "~x201"},        // cut short: drawn as it stands
           Case{"~x2020 ~", "~x2020 ~"},  // no other code is read
           Case{"~~x2018", "~\u2018"},
       }) {
    SCOPED_TRACE(c.text);
    g.setFont(nullptr);
    g.drawString(c.text, 0, 0);
    EXPECT_EQ(last().text, c.drawn);
    EXPECT_DOUBLE_EQ(g.getTextWidth(&title, c.text), g.getTextWidth(&title, c.drawn));
    // The command holds its width in unscaled units, while getTextWidth() answers in scaled
    // pixels, hence the factor.
    EXPECT_DOUBLE_EQ(last().w * g.scale(), g.getTextWidth(nullptr, c.drawn));
  }
}

TEST_F(GraphicsTest, TheTrueTypeFacesHoldBothQuotes) {
  // Fonts without bitmap glyphs draw with these faces; a quote they lacked would show as a box.
  TTF_Init();
  for (const char* face : {FontLibrary::kDefaultFace, FontLibrary::kMonoFace}) {
    SCOPED_TRACE(face);
    std::unique_ptr<TTF_Font, void (*)(TTF_Font*)> f(TTF_OpenFont(face, 24), TTF_CloseFont);
    ASSERT_TRUE(f);
    EXPECT_TRUE(TTF_GlyphIsProvided(f.get(), 0x2018));
    EXPECT_TRUE(TTF_GlyphIsProvided(f.get(), 0x2019));
  }
  TTF_Quit();
}

TEST_F(GraphicsTest, WithNoFontChosenTextUsesTheDefaultFont) {
  g.drawString("x", 0, 0);
  EXPECT_EQ(last().fontId, 0);
  EXPECT_EQ(last().pointSize, 8);
}

TEST_F(GraphicsTest, RectanglesUseFillAndStroke) {
  g.strokeColor = 0xCCCCCC;
  g.strokeSize = 1;
  g.drawRect(190, 160, 100, 10);
  EXPECT_FALSE(last().filled);
  EXPECT_EQ(last().color, 0xCCCCCCu);
  g.setColor(0xFF0000);
  g.fillRect(190, 160, 42, 10);
  EXPECT_TRUE(last().filled);
  // setColor() changes the fill colour and leaves the stroke colour alone, as the outline check
  // shows.
  EXPECT_EQ(last().color, 0xFF0000u);
  EXPECT_EQ(last().outline, 0xCCCCCCu);  // the fill keeps the grey frame
  EXPECT_EQ(last().w, 42);
  g.translate(10, 20);
  g.drawRect(1, 2, 3, 4);
  EXPECT_EQ(last().x, 11);
  EXPECT_EQ(last().y, 22);
}

TEST_F(GraphicsTest, OddValuesNeitherCrashNorLeakIntoTheFrame) {
  g.alpha = 7;
  // Only the low 24 bits count as colour, so 0xFF123456 is recorded as 0x123456. The alpha of 7 is
  // limited to 1.
  g.fillColor = 0xFF123456;
  g.drawString("a", 1, 1);
  EXPECT_DOUBLE_EQ(last().alpha, 1);
  EXPECT_EQ(last().color, 0x123456u);
  size_t before = frame.commands.size();
  // A coordinate or size that is not finite drops the whole command.
  g.drawString("nan", std::nan(""), 1);
  g.fillRect(1, 1, INFINITY, 1);
  EXPECT_EQ(frame.commands.size(), before);
  g.beginFrame(nullptr);
  g.drawString("nowhere", 1, 1);  // outside a frame: dropped
  EXPECT_EQ(frame.commands.size(), before);
}

}  // namespace
}  // namespace dx
