// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/WordRules.h"

#include <algorithm>

#include "core/DictionaryHeader.h"
#include "core/WordList.h"

namespace t9 {

// Filters and lowers text one UTF-16 code unit at a time, and measures a word against the room
// left in the image; the word list itself is only read.
bool isReservedCharacter(char16_t c) {
  return c == u'{' || c == u'}' || c == u'\u00AC' || c == u'|' || c == u'~';
}

std::u16string cleanWord(std::u16string_view text) {
  std::u16string cleaned;
  cleaned.reserve(text.size());
  std::copy_if(text.begin(), text.end(), std::back_inserter(cleaned),
               [](char16_t c) { return c != u' ' && !isReservedCharacter(c); });
  return cleaned;
}

std::u16string lowerWord(std::u16string_view text) {
  std::u16string lowered(text);
  for (char16_t& c : lowered) {
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  }
  return lowered;
}

bool fitsInDictionary(const WordList& words, std::u16string_view candidate) {
  // Sizes are even, so 4094 is the largest total allowed: with 4080 bytes held, five units (14
  // bytes) fit and six (16 bytes) do not.
  return words.imageBytes() + entryBytes(candidate.size()) < kImageBytes;
}

}  // namespace t9
