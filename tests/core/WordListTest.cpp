// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/WordList.h"

namespace {

TEST(WordList, KeepsInsertionOrderAndLastIndex) {
  t9::WordList words;
  words.Append(24, u"beta");
  const t9::T9Word& alpha = words.Append(248, u"Alpha");
  ASSERT_EQ(words.Count(), 2u);
  EXPECT_EQ(words.At(0).Text, u"beta");
  EXPECT_EQ(&words.At(1), &alpha);
  EXPECT_EQ(alpha.LastIndex, 4);
  EXPECT_EQ(words.ImageBytes(), 10u + 12u + 14u);
}

TEST(WordList, DuplicateTestIsExactCodeUnitEquality) {
  t9::WordList words;
  words.Append(24, u"hello");
  EXPECT_TRUE(words.Contains(u"hello"));
  EXPECT_FALSE(words.Contains(u"Hello"));
  EXPECT_FALSE(words.Contains(u"hell"));
  EXPECT_FALSE(t9::WordList().Contains(u"hello"));
}

TEST(WordList, RemovalForgetsTheTextAndKeepsOtherRecordsInPlace) {
  t9::WordList words;
  words.Append(24, u"one");
  const t9::T9Word& two = words.Append(24, u"two");
  words.Append(24, u"three");
  words.RemoveAt(0);
  EXPECT_FALSE(words.Contains(u"one"));
  EXPECT_EQ(&words.At(0), &two);  // records never move in memory
  EXPECT_EQ(words.At(1).Text, u"three");
  EXPECT_EQ(words.ImageBytes(), 10u + 10u + 14u);
  words.Clear();
  EXPECT_TRUE(words.Empty());
  EXPECT_FALSE(words.Contains(u"two"));
  EXPECT_EQ(words.ImageBytes(), 10u);
}

TEST(WordList, SetAllUsagesTouchesEveryRecord) {
  t9::WordList words;
  words.Append(100, u"a");
  words.Append(248, u"b");
  words.SetAllUsages(24);
  EXPECT_EQ(words.At(0).Usage, 24);
  EXPECT_EQ(words.At(1).Usage, 24);
}

TEST(WordList, RemovingManyAtOnceKeepsTheOthersInOrderAndInPlace) {
  t9::WordList words;
  for (const char16_t* text : {u"a", u"bb", u"c", u"dd", u"e"}) words.Append(24, text);
  const t9::T9Word& e = words.At(4);
  words.RemoveEach({0, 2, 3});
  ASSERT_EQ(words.Count(), 2u);
  EXPECT_EQ(words.At(0).Text, u"bb");
  EXPECT_EQ(&words.At(1), &e);
  words.RemoveEach({});
  EXPECT_EQ(words.Count(), 2u);
  EXPECT_EQ(words.ImageBytes(), 10u + 8u + 6u);
  EXPECT_FALSE(words.Contains(u"a"));
  EXPECT_FALSE(words.Contains(u"dd"));
  EXPECT_TRUE(words.Contains(u"e"));
}

// Many words that share index runs, removed one by one and in bulk from everywhere in the
// list: every look-up afterwards must still find exactly the words that are left.
TEST(WordList, LookUpsStayExactThroughGrowthAndScatteredRemovals) {
  t9::WordList words;
  std::vector<std::u16string> texts;
  for (char16_t first = u'a'; first <= u'z'; ++first) {
    for (char16_t second = u'a'; second <= u'z'; ++second) {
      texts.push_back({first, second});
      words.Append(24, texts.back());
    }
  }
  std::vector<bool> kept(texts.size(), true);
  std::vector<std::size_t> positions;  // every third of the words still listed
  for (std::size_t i = 0; i < words.Count(); i += 3) positions.push_back(i);
  for (std::size_t i : positions) kept[i] = false;
  words.RemoveEach(positions);
  for (int round = 0; round < 100; ++round) {
    const std::size_t position = (round * 37) % words.Count();
    const std::u16string text = words.At(position).Text;
    kept[static_cast<std::size_t>(std::find(texts.begin(), texts.end(), text) - texts.begin())] =
        false;
    words.RemoveAt(position);
  }
  std::size_t left = 0;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(words.Contains(texts[i]), kept[i]) << i;
    left += kept[i];
  }
  EXPECT_EQ(words.Count(), left);
  EXPECT_EQ(words.AppendIfNew(24, words.At(0).Text), nullptr);
  EXPECT_NE(words.AppendIfNew(24, u"aa"), nullptr);  // the first word went in the bulk removal
  EXPECT_TRUE(words.Contains(u"aa"));
}

}  // namespace
