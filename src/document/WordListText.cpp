// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/WordListText.h"

#include <algorithm>

#include "core/Priority.h"

namespace wordlist {

namespace {

// U+FEFF in UTF-8, which endLine() cuts from the first line alone; anywhere else it stays part of
// the word.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isBlank(std::string_view line) {
  return line.find_first_not_of(" \t") == std::string_view::npos;
}

// `bytes` are valid UTF-8.
std::u16string decoded(std::string_view bytes) {
  std::u16string text;
  // Enough for any text: a character of one to three bytes becomes one unit, and one of four bytes
  // becomes two.
  text.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The shift leaves the lead byte's value bits: a length of 3 gives the mask 0x0F. E2 82 AC
    // starts as 0x02, then becomes 0x82 and at last 0x20AC.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) c = c << 6 | (static_cast<unsigned char>(bytes[i + k]) & 0x3F);
    i += static_cast<std::size_t>(length);
    if (c < 0x10000) {
      text.push_back(static_cast<char16_t>(c));
    } else {
      // A character past U+FFFF is split into two units of ten bits each: for U+1F600 the rest is
      // 0xF600, which gives D83D and DE00.
      text.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      text.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    }
  }
  return text;
}

void encode(char32_t c, std::string& out) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
    return;
  }
  const int length = c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
  // Indexed by the length, so the first two places are only fillers. U+00E9 takes two bytes: 0xC0
  // | 3 is C3, then 0x80 | 0x29 is A9.
  const unsigned char leads[] = {0, 0, 0xC0, 0xE0, 0xF0};
  out.push_back(static_cast<char>(leads[length] | (c >> (6 * (length - 1)))));
  for (int k = length - 2; k >= 0; --k)
    out.push_back(static_cast<char>(0x80 | ((c >> (6 * k)) & 0x3F)));
}

bool isHigh(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLow(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

bool ListParser::feed(std::string_view bytes) {
  if (fault_) return false;
  // The state of a half-read character and line lives in the members, so a piece may end in the
  // middle of either.
  for (char byte : bytes) {
    if (!take(static_cast<unsigned char>(byte))) return false;
  }
  return true;
}

bool ListParser::finish() {
  if (fault_) return false;
  // The list ended inside a character.
  if (owed_ != 0) {
    fault_ = Fault::kInvalidText;
    return false;
  }
  // After a closing line feed nothing is kept, so no extra empty line is reported.
  if (!kept_.empty() || tooLong_) endLine();
  return true;
}

bool ListParser::take(unsigned char byte) {
  // The order matters: a zero byte is told as such even inside a character, a line feed inside a
  // character is invalid text, and bytes past kLongestLine are still checked before they are
  // dropped.
  if (byte == 0) {
    fault_ = Fault::kZeroByte;
  } else if (!continues(byte)) {
    fault_ = Fault::kInvalidText;
  } else if (byte == '\n') {
    endLine();
  } else if (kept_.size() < kLongestLine) {
    kept_.push_back(static_cast<char>(byte));
  } else {
    tooLong_ = true;
  }
  return !fault_;
}

// Refuses overlong forms, surrogates and anything beyond U+10FFFF, as UTF-8 does.
bool ListParser::continues(unsigned char byte) {
  if (owed_ > 0) {
    if (byte < lowest_ || byte > highest_) return false;
    --owed_;
    // The narrower bounds hold only for the byte right after the lead; later ones may be anything
    // from 80 to BF.
    lowest_ = 0x80;
    highest_ = 0xBF;
    return true;
  }
  if (byte < 0x80) return true;
  // C0 and C1 are left out, as they could only spell in two bytes what fits in one.
  if (byte >= 0xC2 && byte <= 0xDF) {
    owed_ = 1;
  } else if (byte >= 0xE0 && byte <= 0xEF) {
    owed_ = 2;
    if (byte == 0xE0) lowest_ = 0xA0;
    if (byte == 0xED) highest_ = 0x9F;
  } else if (byte >= 0xF0 && byte <= 0xF4) {
    owed_ = 3;
    if (byte == 0xF0) lowest_ = 0x90;
    if (byte == 0xF4) highest_ = 0x8F;
  } else {
    return false;
  }
  return true;
}

void ListParser::endLine() {
  std::string_view line = kept_;
  // In a line that is too long the last byte kept is not the line's last, so a carriage return
  // there is no line end.
  if (!tooLong_ && line.ends_with('\r')) line.remove_suffix(1);
  if (number_ == 1 && line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
  // Blank lines are not handed on but still raise number_, so the numbers match those of a text
  // editor.
  if (tooLong_ || !isBlank(line)) {
    Line read{number_, decoded(line), std::nullopt, tooLong_};
    const std::size_t tab = read.word.rfind(u'\t');
    if (tab != std::u16string::npos) {
      // Copied out before the word is cut at the tab. "a\tb\t5" gives the word "a\tb" and the
      // priority "5"; "a\t" gives an empty priority, which priorityOf() refuses.
      read.priority = read.word.substr(tab + 1);
      read.word.resize(tab);
    }
    onLine_(read);
  }
  kept_.clear();
  tooLong_ = false;
  ++number_;
}

std::optional<int> priorityOf(std::u16string_view text) {
  const std::size_t first = text.find_first_not_of(u' ');
  if (first == std::u16string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(u' ') + 1 - first);
  // Two digits at most, so the sum below cannot overflow: "07" gives 7, while "007" is refused.
  if (text.size() > 2 ||
      !std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; }))
    return std::nullopt;
  int priority = 0;
  for (char16_t digit : text) priority = priority * 10 + (digit - u'0');
  if (priority < t9::kLowestPriority || priority > t9::kHighestPriority) return std::nullopt;
  return priority;
}

std::optional<std::string> listLineOf(const t9::T9Word& word) {
  std::string line;
  const std::u16string& text = word.text;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    // A low half met here stands alone, as the one that belongs to a pair is stepped over by the
    // ++i below.
    if (unit == 0 || unit == u'\n' || unit == u'\r' || isLow(unit)) return std::nullopt;
    if (!isHigh(unit)) {
      encode(unit, line);
    } else if (i + 1 < text.size() && isLow(text[i + 1])) {
      encode(0x10000 + ((char32_t{unit} - 0xD800) << 10) + (text[++i] - 0xDC00), line);
    } else {
      return std::nullopt;
    }
  }
  // A tab inside the word does no harm to the split: endLine() cuts at the last tab, which is the
  // one added here.
  return line + '\t' + std::to_string(t9::priorityOfUsage(word.usage)) + '\n';
}

}  // namespace wordlist
