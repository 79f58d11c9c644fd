/*
 * Pins the rules that turn typed text and a weight into a storable word: weights are brought onto
 * a scale, characters are stripped or lowered, and the total size stays within a limit. Each rule
 * is tried apart from the others, mostly through tables of input and expected output, so a failure
 * points to one rule.
 */
#include <gtest/gtest.h>

#include <string>

#include "Priority.h"
#include "WordList.h"
#include "WordRules.h"

namespace {

TEST(RoundUsage, BringsAnyWeightOntoTheScale) {
  // Weights round down to a multiple of 8 and stay within 24 to 248: 100 gives 96, 255 gives 248,
  // and 23 is raised to 24.
  const std::pair<std::uint16_t, std::uint16_t> cases[] = {
      {0, 24}, {23, 24}, {24, 24}, {31, 24}, {100, 96}, {255, 248}, {256, 248}, {65535, 248}};
  for (auto [usage, rounded] : cases) EXPECT_EQ(t9::RoundUsage(usage), rounded) << usage;
}

TEST(PriorityScale, TiesUsageToPriority) {
  // Priority is usage / 8 - 2, so 248 / 8 - 2 = 29.
  EXPECT_EQ(t9::PriorityOfUsage(24), 1);
  EXPECT_EQ(t9::PriorityOfUsage(248), 29);
  EXPECT_EQ(t9::UsageOfPriority(1), 24);
  EXPECT_EQ(t9::UsageOfPriority(29), 248);
}

TEST(CleanWord, RemovesSpacesAndReservedCharactersOnly) {
  const std::pair<std::u16string, std::u16string> cases[] = {
      {u"Hello World", u"HelloWorld"},      {u"a{b}c|d~e\u00ACf", u"abcdef"}, {u"   ", u""},
      {u"tab\there", u"tab\there"},          // tabs stay
      {u"no\u00A0break", u"no\u00A0break"},  // non-breaking spaces stay
  };
  for (const auto& [typed, cleaned] : cases) EXPECT_EQ(t9::CleanWord(typed), cleaned);
}

TEST(LowerWord, LowersOnlyAToZ) {
  // The characters @, [, ` and { border the ranges A to Z and a to z, so they catch a bound that
  // is off by one.
  const std::pair<std::u16string, std::u16string> cases[] = {
      {u"HELLO", u"hello"}, {u"\u00C9COLE", u"\u00C9cole"}, {u"@[`{", u"@[`{"}, {u"AZaz", u"azaz"}};
  for (const auto& [typed, lowered] : cases) EXPECT_EQ(t9::LowerWord(typed), lowered);
}

TEST(FitsInDictionary, AcceptsUpTo4094Bytes) {
  t9::WordList empty;
  EXPECT_TRUE(t9::FitsInDictionary(empty, 2040));   // 10 + 4 + 4080 = 4094
  EXPECT_FALSE(t9::FitsInDictionary(empty, 2041));  // 4096
}

TEST(FitsInDictionary, CountsTheWordsAlreadyHeld) {
  t9::WordList words;
  words.Append(24, std::u16string(2000, u'a'));   // 10 + 4004 bytes
  EXPECT_TRUE(t9::FitsInDictionary(words, 38));   // + 80 = 4094
  EXPECT_FALSE(t9::FitsInDictionary(words, 39));  // + 82 = 4096
}

}  // namespace
