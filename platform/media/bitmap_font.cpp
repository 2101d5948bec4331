#include "platform/media/bitmap_font.h"

#include <charconv>
#include <string_view>

namespace dx {

namespace {
// It also bounds the sums in readGlyph: a position plus a size is at most 65536, far from
// overflowing an int.
constexpr int kMaxCoord = 1 << 15;  // no sheet is larger than this a side
constexpr size_t kMaxGlyphs = 1 << 16;
constexpr uint32_t kMaxCodePoint = 0x10FFFF;
constexpr uint32_t kReplacement = 0xFFFD;

// The tag of a line and its key=value fields; a value may be quoted and hold blanks.
struct Line {
  // The tag and the fields are views into the description, so a Line must not outlive that text.
  std::string_view tag;
  std::map<std::string_view, std::string_view> fields;
};

// Counting the carriage return as blank lets files with Windows line ends work; otherwise the last
// value of a line would end in one and fail as a number.
bool blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

Line split(std::string_view s) {
  Line line;
  size_t i = 0;
  while (i < s.size() && blank(s[i])) ++i;
  size_t start = i;
  while (i < s.size() && !blank(s[i])) ++i;
  line.tag = s.substr(start, i - start);
  while (i < s.size()) {
    while (i < s.size() && blank(s[i])) ++i;
    size_t keyStart = i;
    while (i < s.size() && !blank(s[i]) && s[i] != '=') ++i;
    std::string_view key = s.substr(keyStart, i - keyStart);
    if (i >= s.size() || s[i] != '=') continue;  // a bare word: no field
    ++i;
    std::string_view value;
    if (i < s.size() && s[i] == '"') {
      size_t close = s.find('"', i + 1);
      // An unclosed quote takes the rest of the line. The index then ends one past the size, which
      // the loop conditions allow for.
      if (close == std::string_view::npos) close = s.size();
      value = s.substr(i + 1, close - i - 1);
      i = close + 1;
    } else {
      size_t valueStart = i;
      while (i < s.size() && !blank(s[i])) ++i;
      value = s.substr(valueStart, i - valueStart);
    }
    // emplace keeps the first value when a key is repeated on a line.
    if (!key.empty()) line.fields.emplace(key, value);
  }
  return line;
}

// The field as a whole number within [lo, hi]; missing gives the fallback when there is one.
std::optional<int> number(const Line& line, std::string_view key, int lo, int hi,
                          std::optional<int> fallback = std::nullopt) {
  auto it = line.fields.find(key);
  // The fallback is for a missing field only. A field that is present but unreadable gives no
  // value, so "xoffset=abc" rejects the glyph instead of reading as 0.
  if (it == line.fields.end()) return fallback;
  std::string_view v = it->second;
  long long n = 0;
  auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
  // The end test refuses trailing text such as "12px", and the error code covers empty text and
  // overflow. The range is tested on the wide number, before the cast could cut it.
  if (ec != std::errc() || end != v.data() + v.size() || n < lo || n > hi) return std::nullopt;
  return static_cast<int>(n);
}

std::optional<BitmapGlyph> readGlyph(const Line& line, const RgbaImage& sheet, uint32_t* id) {
  auto code = number(line, "id", 0, static_cast<int>(kMaxCodePoint));
  auto x = number(line, "x", 0, kMaxCoord), y = number(line, "y", 0, kMaxCoord);
  // Zero sizes pass, so a space can be a glyph with nothing to draw and only an advance.
  auto w = number(line, "width", 0, kMaxCoord), h = number(line, "height", 0, kMaxCoord);
  auto xo = number(line, "xoffset", -kMaxCoord, kMaxCoord, 0), yo = number(line, "yoffset", -kMaxCoord, kMaxCoord, 0);
  auto adv = number(line, "xadvance", 0, kMaxCoord), page = number(line, "page", 0, kMaxCoord, 0);
  // The offsets and the page may be left out and count as 0; the other fields are required.
  if (!code || !x || !y || !w || !h || !xo || !yo || !adv || !page) return std::nullopt;
  // One sheet only; a glyph reaching past it would read outside the image.
  if (*page != 0 || *x + *w > sheet.width || *y + *h > sheet.height) return std::nullopt;
  *id = static_cast<uint32_t>(*code);
  return BitmapGlyph{*x, *y, *w, *h, *xo, *yo, *adv};
}
}  // namespace

std::vector<uint32_t> decodeUtf8(const std::string& text) {
  std::vector<uint32_t> out;
  // Each code point uses up at least one byte, so the byte count is enough room for the result.
  out.reserve(text.size());
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const size_t n = text.size();
  for (size_t i = 0; i < n;) {
    unsigned char c = s[i];
    // The high bits of the first byte tell how many bytes follow: 0xC3 shifted right by 5 is 6, so
    // one follows. A continuation byte such as 0x82 cannot start a character and gives -1.
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    uint32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    bool ok = extra >= 0;
    for (int k = 1; ok && k <= extra; ++k) {
      if (i + k >= n || (s[i + k] & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      // Each following byte adds six bits: 0xC3 0xA9 starts as 3 and becomes 0xC0 | 0x29 = 0xE9.
      cp = (cp << 6) | (s[i + k] & 0x3F);
    }
    static constexpr uint32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    // Refuses values written with more bytes than they need, such as 0xC0 0xAF for 0x2F, as well
    // as surrogates and values past the Unicode range. Testing ok first keeps an extra of -1 from
    // indexing the table.
    if (ok && (cp < kLeast[extra] || cp > kMaxCodePoint || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
    if (!ok) {
      // Only one byte is given up at a time, so a text ending in the cut-off sequence 0xE2 0x82
      // yields two replacements.
      out.push_back(kReplacement);
      ++i;  // resynchronise on the next byte
      continue;
    }
    out.push_back(cp);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

std::shared_ptr<const BitmapFont> BitmapFont::read(const std::string& description,
                                                   std::shared_ptr<const RgbaImage> sheet, std::string* error,
                                                   int* skipped) {
  auto fail = [&](const char* why) -> std::shared_ptr<const BitmapFont> {
    if (error) *error = why;
    return nullptr;
  };
  if (skipped) *skipped = 0;
  // The pixel count must match the size exactly, so that a rectangle within width and height also
  // lies within the pixels.
  if (!sheet || sheet->width <= 0 || sheet->height <= 0 ||
      sheet->pixels.size() != static_cast<size_t>(sheet->width) * static_cast<size_t>(sheet->height))
    return fail("the glyph sheet is missing or empty");
  auto font = std::make_shared<BitmapFont>();
  // The parameter is empty after the move; later steps must read the sheet through the font.
  font->sheet_ = std::move(sheet);
  bool common = false;
  int bad = 0;
  std::string_view rest(description);
  while (!rest.empty()) {
    size_t end = rest.find('\n');
    std::string_view raw = rest.substr(0, end);
    // A last line without a newline is still read, and the empty rest then ends the loop.
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    Line line = split(raw);
    if (line.tag == "common") {
      auto height = number(line, "lineHeight", 1, kMaxCoord), base = number(line, "base", 0, kMaxCoord);
      // A bad line leaves the metrics of an earlier good one in place; a later good one replaces
      // them.
      if (!height || !base) {
        ++bad;
        continue;
      }
      font->lineHeight_ = *height;
      font->base_ = *base;
      common = true;
    } else if (line.tag == "char") {
      uint32_t id = 0;
      auto glyph = readGlyph(line, *font->sheet_, &id);
      // The first glyph for an id wins, and a repeat counts as bad. The tests run in this order so
      // that an absent glyph is not dereferenced and a full table takes no more.
      if (!glyph || font->glyphs_.size() >= kMaxGlyphs || !font->glyphs_.emplace(id, *glyph).second) ++bad;
    }
    // The other lines (info, page, chars, kernings) change nothing the game draws.
  }
  // The count is set before the checks below, so the caller gets it even when the font is refused.
  if (skipped) *skipped = bad;
  if (!common) return fail("it has no readable \"common\" line");
  if (font->glyphs_.empty()) return fail("it has no readable glyph");
  for (uint32_t standIn : {uint32_t('?'), uint32_t(' ')}) {
    auto it = font->glyphs_.find(standIn);
    if (it != font->glyphs_.end()) {
      font->standIn_ = &it->second;
      break;
    }
  }
  // With neither present, the first glyph of the table serves; the check above made sure there is
  // one.
  if (!font->standIn_) font->standIn_ = &font->glyphs_.begin()->second;
  return font;
}

const BitmapGlyph& BitmapFont::glyph(uint32_t codePoint) const {
  auto it = glyphs_.find(codePoint);
  return it != glyphs_.end() ? it->second : *standIn_;
}

double BitmapFont::textWidth(const std::string& text) const {
  double w = 0;
  for (uint32_t cp : decodeUtf8(text)) w += glyph(cp).xadvance;
  return w;
}

}  // namespace dx
