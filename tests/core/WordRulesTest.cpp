// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "core/Priority.h"
#include "core/WordList.h"
#include "core/WordRules.h"

namespace {

// Pins down the rules a word meets before it is stored: the usage scale, the characters that are
// dropped or lowered, and the room left in the dictionary image. Most tests are tables of input
// and expected output run through one function, so a new case is one more row. The size tests work
// at the exact limit, with one case that just fits and a neighbour one code unit longer that does
// not.
TEST(RoundUsage, BringsAnyWeightOntoTheScale) {
  // The results are multiples of 8, rounded down and held between 24 and 248: 31 gives 24, 100
  // gives 96, and 0 is raised to 24.
  const std::pair<std::uint16_t, std::uint16_t> cases[] = {
      {0, 24}, {23, 24}, {24, 24}, {31, 24}, {100, 96}, {255, 248}, {256, 248}, {65535, 248}};
  for (auto [usage, rounded] : cases) EXPECT_EQ(t9::roundUsage(usage), rounded) << usage;
}

TEST(PriorityScale, TiesUsageToPriority) {
  // Both ends fit usage = 16 + 8 x priority: 16 + 8 x 1 = 24 and 16 + 8 x 29 = 248.
  EXPECT_EQ(t9::priorityOfUsage(24), 1);
  EXPECT_EQ(t9::priorityOfUsage(248), 29);
  EXPECT_EQ(t9::usageOfPriority(1), 24);
  EXPECT_EQ(t9::usageOfPriority(29), 248);
}

TEST(CleanWord, RemovesSpacesAndReservedCharactersOnly) {
  const std::pair<std::u16string, std::u16string> cases[] = {
      {u"Hello World", u"HelloWorld"},      {u"a{b}c|d~e\u00ACf", u"abcdef"}, {u"   ", u""},
      {u"tab\there", u"tab\there"},          // tabs stay
      {u"no\u00A0break", u"no\u00A0break"},  // non-breaking spaces stay
  };
  for (const auto& [typed, cleaned] : cases) EXPECT_EQ(t9::cleanWord(typed), cleaned);
}

TEST(LowerWord, LowersOnlyAToZ) {
  // The characters @, [, ` and { stand directly beside A, Z, a and z, so a range that is off by
  // one shows here.
  const std::pair<std::u16string, std::u16string> cases[] = {
      {u"HELLO", u"hello"}, {u"\u00C9COLE", u"\u00C9cole"}, {u"@[`{", u"@[`{"}, {u"AZaz", u"azaz"}};
  for (const auto& [typed, lowered] : cases) EXPECT_EQ(t9::lowerWord(typed), lowered);
}

// Counts units, not code units: a surrogate pair repeated 1020 times gives 2040 code units.
std::u16string repeated(std::u16string_view unit, std::size_t times) {
  std::u16string text;
  for (std::size_t i = 0; i < times; ++i) text += unit;
  return text;
}

// Every word takes two bytes per UTF-16 code unit in the image, whatever its script: the
// largest accepted image is 4094 bytes (10 + 4 + 2 x 2040).
TEST(FitsInDictionary, CountsTwoBytesPerCodeUnitUpTo4094) {
  const struct {
    const char* label;
    std::u16string candidate;
    bool fits;
  } cases[] = {
      {"2040 ASCII letters", repeated(u"a", 2040), true},
      {"2041 ASCII letters", repeated(u"a", 2041), false},
      {"2040 accented letters", repeated(u"\u00E9", 2040), true},
      {"2041 accented letters", repeated(u"\u00E9", 2041), false},
      {"2040 CJK letters", repeated(u"\u4E2D", 2040), true},
      {"1020 surrogate pairs", repeated(u"\U0001F600", 1020), true},
      {"1020 surrogate pairs and a letter", repeated(u"\U0001F600", 1020) + u"a", false},
  };
  const t9::WordList empty;
  for (const auto& [label, candidate, fits] : cases)
    EXPECT_EQ(t9::fitsInDictionary(empty, candidate), fits) << label;
}

TEST(FitsInDictionary, CountsTheWordsAlreadyHeld) {
  t9::WordList words;
  words.append(24, repeated(u"\u00E9", 2000));                    // 10 + 4004 bytes
  EXPECT_TRUE(t9::fitsInDictionary(words, repeated(u"a", 38)));   // + 80 = 4094
  EXPECT_FALSE(t9::fitsInDictionary(words, repeated(u"a", 39)));  // + 82 = 4096
}

}  // namespace
