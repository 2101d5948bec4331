// Texts from outside (arguments, paths, replay lines, the bytes of a content file) as a
// message repeats them. Nothing a terminal would act on gets through: control characters
// (C0, DEL, and C1 as UTF-8 writes them) and bytes that are not UTF-8 are shown as escapes,
// and a long text is cut, so a hostile one can neither clear the screen nor flood it.
#pragma once

#include <cstddef>
#include <string>

namespace dx {

// How much of a text a message repeats, counted in the bytes it shows, escapes included.
constexpr std::size_t kShownBytes = 120;

// The text with every control character and broken byte escaped (ESC as \u001b, a stray
// 0xFF as \xff), unquoted, in full: for texts that are short already, or ours but for parts
// that were cut. A text escaped already comes back as it was.
std::string escapedText(const std::string& text);
// The text escaped and cut at kShownBytes shown bytes (never inside a character or an
// escape), with a note of its whole length when it was cut: for paths and other texts a
// message names without quotes.
std::string shownText(const std::string& text);
// As shownText, in double quotes, with the quotes inside escaped: for a word of input.
std::string quotedArgument(const std::string& text);
// A JSON parser's complaint about a file, escaped, with the token it repeats ("...; last
// read: '<the token>'"), which can be a whole text of the file, cut as shownText cuts.
std::string shownParserMessage(const std::string& message);

}  // namespace dx
