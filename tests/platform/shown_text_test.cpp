// Texts from outside as messages show them: nothing a terminal would act on, nothing that is
// not UTF-8, nothing longer than a line's worth.
#include "platform/text/shown_text.h"

#include <gtest/gtest.h>

#include <string>

namespace dx {
namespace {

TEST(ShownTextTest, ControlCharactersAndBrokenBytesAreEscapedAndTheRestIsKept) {
  // One input and its two expected forms. The texts are all short enough to stay uncut, so
  // shownText and escapedText must agree on them.
  struct Case {
    const char* what;
    std::string text;
    std::string shown;   // shownText
    // Differs from `shown` by the surrounding quotes and by a backslash before each quote and
    // backslash, as the last row shows.
    std::string quoted;  // quotedArgument
  };
  const Case cases[] = {
      {"plain", "mission 01", "mission 01", "\"mission 01\""},
      {"ESC clearing the screen", "no\x1b[2J", "no\\u001b[2J", "\"no\\u001b[2J\""},
      {"a NUL", std::string("a\0b", 3), "a\\u0000b", "\"a\\u0000b\""},
      {"line breaks and tabs", "a\nb\tc\rd", "a\\nb\\tc\\rd", "\"a\\nb\\tc\\rd\""},
      {"the bell", "\x07", "\\u0007", "\"\\u0007\""},
      {"DEL", "a\x7f", "a\\u007f", "\"a\\u007f\""},
      {"C1 CSI (U+009B)",
       "a\xc2\x9b"
       "2J",
       "a\\u009b2J", "\"a\\u009b2J\""},
      {"C1 first and last", "\xc2\x80\xc2\x9f", "\\u0080\\u009f", "\"\\u0080\\u009f\""},
      {"U+00A0 is no control", "\xc2\xa0", "\xc2\xa0", "\"\xc2\xa0\""},
      {"accents, signs and emoji", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x99\x82",
       "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x99\x82", "\"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x99\x82\""},
      {"a stray byte", "a\xff", "a\\xff", "\"a\\xff\""},
      {"a lone continuation byte", "\x80", "\\x80", "\"\\x80\""},
      {"an overlong slash", "\xc0\xaf", "\\xc0\\xaf", "\"\\xc0\\xaf\""},
      {"an overlong three-byte form", "\xe0\x80\xaf", "\\xe0\\x80\\xaf", "\"\\xe0\\x80\\xaf\""},
      {"a surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80", "\"\\xed\\xa0\\x80\""},
      {"beyond U+10FFFF", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80", "\"\\xf4\\x90\\x80\\x80\""},
      {"a character cut short at the end", "a\xe2\x82", "a\\xe2\\x82", "\"a\\xe2\\x82\""},
      {"quotes and backslashes", "say \"C:\\x\"", "say \"C:\\x\"", "\"say \\\"C:\\\\x\\\"\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(shownText(c.text), c.shown);
    EXPECT_EQ(escapedText(c.text), c.shown);
    EXPECT_EQ(quotedArgument(c.text), c.quoted);
  }
}

TEST(ShownTextTest, ALongTextIsCutAtACharacterWithItsLengthNoted) {
  const std::string ascii(kShownBytes + 30, 'a');
  EXPECT_EQ(shownText(ascii), std::string(kShownBytes, 'a') + "… (" + std::to_string(ascii.size()) + " bytes)");
  // The length note stands after the closing quote, so what is inside the quotes comes from the
  // text alone.
  EXPECT_EQ(quotedArgument(ascii),
            "\"" + std::string(kShownBytes, 'a') + "\"… (" + std::to_string(ascii.size()) + " bytes)");
  // A three-byte character across the cut is left out whole rather than halved.
  const std::string euros = std::string(kShownBytes - 1, 'a') + "\xe2\x82\xac" + "tail";
  // The letters leave one byte free, too few for the three of the euro sign. The length noted is
  // that of the whole input, kShownBytes + 6.
  EXPECT_EQ(shownText(euros), std::string(kShownBytes - 1, 'a') + "… (" + std::to_string(euros.size()) + " bytes)");
  // The cut counts what is shown, so escapes cannot make it longer.
  const std::string escapes(1000, '\x1b');
  // Each ESC takes six bytes when shown. Twenty make 120 and one more would make 126, so this
  // expectation holds only while kShownBytes lies from 120 to 125. The note still counts the 1000
  // bytes that came in.
  EXPECT_EQ(shownText(escapes), [] {
    std::string twenty;
    for (int i = 0; i < 20; ++i) twenty += "\\u001b";
    return twenty + "… (1000 bytes)";
  }());
  EXPECT_EQ(shownText(std::string(kShownBytes, 'b')), std::string(kShownBytes, 'b')) << "at the limit: uncut";
  // escapedText never cuts: it is for texts that are short already.
  EXPECT_EQ(escapedText(ascii), ascii);
}

// Messages are put together from escaped parts and may be escaped again as a whole. That is
// harmless because escapes are plain ASCII and escapedText leaves backslashes alone; if it doubled
// them, every further pass would change the message.
TEST(ShownTextTest, EscapingAMessageMadeOfEscapedTextsChangesNothing) {
  const std::string message = "--dump " + shownText("/tmp/no\x1b[2J\xff/x") + " is " + quotedArgument("\x7f\xc2\x9b\\");
  EXPECT_EQ(escapedText(message), message);
}

TEST(ShownTextTest, AParserComplaintKeepsItsWordsAndCutsTheTokenItRepeats) {
  // Two quote characters, 5000 letters, two bytes for U+009B and a closing quote make the 5005
  // bytes that the note must give.
  const std::string token = "'\"" + std::string(5000, 'x') + "\xc2\x9b'";
  const std::string shown = shownParserMessage(
      "syntax error while parsing value - invalid string: ill-formed UTF-8 byte; last read: " + token);
  // Searching backwards from position 0 can only match at the start, so this checks a prefix.
  EXPECT_EQ(
      shown.rfind("syntax error while parsing value - invalid string: ill-formed UTF-8 byte; last read: '\"xxx", 0), 0u)
      << shown;
  EXPECT_NE(shown.find("(5005 bytes)"), std::string::npos) << shown;
  EXPECT_LT(shown.size(), 300u);
  // With no repeated token in the message there is nothing to cut, and only the control character
  // changes.
  EXPECT_EQ(shownParserMessage("at line 1: \x7f"), "at line 1: \\u007f");
}

}  // namespace
}  // namespace dx
