#include "platform/text/shown_text.h"

#include <cstdint>
#include <string_view>

namespace dx {

namespace {

// The length of the UTF-8 sequence that starts at `at`, or 0 when the bytes there are not
// one (a stray continuation byte, an overlong form, a surrogate, beyond U+10FFFF, cut short).
std::size_t sequenceAt(const std::string& text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  const std::uint8_t lead = byte(at);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  std::uint32_t code = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0Fu;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07u;
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0u) != 0x80u) return 0;
    code = (code << 6) | (byte(at + i) & 0x3Fu);
  }
  const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
  if (overlong || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return 0;
  return length;
}

std::string hex2(unsigned value) {
  constexpr char kDigits[] = "0123456789abcdef";
  return {kDigits[(value >> 4) & 0xFu], kDigits[value & 0xFu]};
}

// One character (or broken byte) at `at` as a message shows it; `quote` also escapes double
// quotes and backslashes, for a text shown inside quotes. Without quotes a backslash stays as
// it is, so escaping a message made of texts escaped already changes nothing.
std::string shownCharacter(const std::string& text, std::size_t at, std::size_t length, bool quote) {
  const auto lead = static_cast<std::uint8_t>(text[at]);
  if (length == 0) return "\\x" + hex2(lead);
  // U+0080 to U+009F: the C1 controls, which some terminals obey as ESC sequences.
  if (length == 2 && lead == 0xC2 && static_cast<std::uint8_t>(text[at + 1]) < 0xA0)
    return "\\u00" + hex2(static_cast<std::uint8_t>(text[at + 1]));
  if (length > 1) return text.substr(at, length);
  if (quote && (lead == '\\' || lead == '"')) return {'\\', static_cast<char>(lead)};
  if (lead == '\n') return "\\n";
  if (lead == '\t') return "\\t";
  if (lead == '\r') return "\\r";
  if (lead < 0x20 || lead == 0x7F) return "\\u00" + hex2(lead);
  return std::string(1, static_cast<char>(lead));
}

// The text escaped, as far as `limit` bytes of what is shown go: a character that would pass
// the limit is left out whole, and a note says how long the text was.
std::string escape(const std::string& text, bool quote, std::size_t limit) {
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = sequenceAt(text, at);
    const std::string shown = shownCharacter(text, at, length, quote);
    if (out.size() + shown.size() > limit) {
      out += quote ? "\"… (" : "… (";
      return out + std::to_string(text.size()) + " bytes)";
    }
    out += shown;
    at += length == 0 ? 1 : length;
  }
  return quote ? out + "\"" : out;
}

}  // namespace

std::string escapedText(const std::string& text) { return escape(text, false, std::string::npos); }

std::string shownText(const std::string& text) { return escape(text, false, kShownBytes); }

std::string quotedArgument(const std::string& text) {
  // Built in place: GCC 12 at -O3 takes a quote put before the escaped text for an overlapping copy.
  std::string quoted(1, '"');
  quoted += escape(text, true, kShownBytes);
  return quoted;
}

std::string shownParserMessage(const std::string& message) {
  constexpr std::string_view kLastRead = "last read: ";
  const std::size_t token = message.find(kLastRead);
  if (token == std::string::npos) return shownText(message);
  const std::size_t cut = token + kLastRead.size();
  return escapedText(message.substr(0, cut)) + shownText(message.substr(cut));
}

}  // namespace dx
