// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchData.h"

#include <array>
#include <utility>

#include "core/DictionaryFile.h"
#include "core/Priority.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace bench {

namespace {

// Letters of the Latin, IPA, Greek and Cyrillic blocks: 781 code units.
std::vector<char16_t> alphabet() {
  constexpr std::array<std::pair<char16_t, char16_t>, 6> kRanges = {{{u'a', u'z'},
                                                                     {0x00DF, 0x00FF},
                                                                     {0x0100, 0x024F},
                                                                     {0x0250, 0x02AF},
                                                                     {0x03AC, 0x03CE},
                                                                     {0x0400, 0x04FF}}};
  std::vector<char16_t> letters;
  for (const auto& [first, last] : kRanges) {
    for (char16_t c = first; c <= last; ++c) {
      // U+00F7 is the division sign, the one code point in these ranges left out because it is no
      // letter.
      if (c != 0x00F7) letters.push_back(c);
    }
  }
  return letters;
}

}  // namespace

t9::WordList makeWords(std::size_t n) {
  static const std::vector<char16_t> kLetters = alphabet();
  const std::size_t base = kLetters.size();
  // All words of one call share this length, so 781 words still take one letter each and 782 make
  // every word two.
  const std::size_t length = n <= base ? 1 : 2;
  t9::WordList words;
  for (std::size_t i = 0; i < n; ++i) {
    std::u16string text;
    // Writes i in base 781, lowest digit first: i = 782 gives digits 1 and 1, "bb". Two digits
    // stay distinct up to 781 * 781 = 609961 words; beyond that they repeat.
    for (std::size_t k = 0, value = i; k < length; ++k, value /= base)
      text.push_back(kLetters[value % base]);
    // The remainder cycles through 29 consecutive priorities, so word 29 has the same one as word
    // 0.
    words.append(t9::usageOfPriority(t9::kLowestPriority + static_cast<int>(i % 29)),
                 std::move(text));
  }
  return words;
}

std::vector<std::uint8_t> makeImage(const t9::WordList& words) {
  t9::DictionaryHeader header;
  // Must come before encoding, which takes the header as it stands.
  t9::stampTotals(header, words);
  return t9::encodeImage(header, words);
}

std::size_t heapInUse() {
#ifdef __GLIBC__
  // Large blocks come straight from the system and are counted apart.
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
#else
  // Callers subtract two readings, so the heap figure per word comes out as 0 here.
  return 0;
#endif
}

}  // namespace bench
