// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/WordList.h"

namespace {

// Checks the word list through its public calls: words go in by append, come out singly, in bulk
// or all together, and look-ups, order, addresses and the image size are compared after these
// steps. The expected sizes are a 10-byte base plus, for a word, 4 bytes and 2 per UTF-16 code
// unit, so "beta" adds 12. References taken before a removal are compared by address, because
// callers may hold a record while others go.
TEST(WordList, KeepsInsertionOrderAndLastIndex) {
  t9::WordList words;
  words.append(24, u"beta");
  const t9::T9Word& alpha = words.append(248, u"Alpha");
  ASSERT_EQ(words.count(), 2u);
  EXPECT_EQ(words.at(0).text, u"beta");
  EXPECT_EQ(&words.at(1), &alpha);
  EXPECT_EQ(alpha.lastIndex, 4);
  EXPECT_EQ(words.imageBytes(), 10u + 12u + 14u);
}

TEST(WordList, DuplicateTestIsExactCodeUnitEquality) {
  t9::WordList words;
  words.append(24, u"hello");
  EXPECT_TRUE(words.contains(u"hello"));
  EXPECT_FALSE(words.contains(u"Hello"));
  EXPECT_FALSE(words.contains(u"hell"));
  EXPECT_FALSE(t9::WordList().contains(u"hello"));
}

TEST(WordList, RemovalForgetsTheTextAndKeepsOtherRecordsInPlace) {
  t9::WordList words;
  words.append(24, u"one");
  const t9::T9Word& two = words.append(24, u"two");
  words.append(24, u"three");
  words.removeAt(0);
  EXPECT_FALSE(words.contains(u"one"));
  EXPECT_EQ(&words.at(0), &two);  // records never move in memory
  EXPECT_EQ(words.at(1).text, u"three");
  // Left are "two" with 4 + 6 bytes and "three" with 4 + 10, on top of the base of 10.
  EXPECT_EQ(words.imageBytes(), 10u + 10u + 14u);
  words.clear();
  EXPECT_TRUE(words.empty());
  EXPECT_FALSE(words.contains(u"two"));
  EXPECT_EQ(words.imageBytes(), 10u);
}

TEST(WordList, SetAllUsagesTouchesEveryRecord) {
  t9::WordList words;
  words.append(100, u"a");
  words.append(248, u"b");
  words.setAllUsages(24);
  EXPECT_EQ(words.at(0).usage, 24);
  EXPECT_EQ(words.at(1).usage, 24);
}

TEST(WordList, RemovingManyAtOnceKeepsTheOthersInOrderAndInPlace) {
  t9::WordList words;
  for (const char16_t* text : {u"a", u"bb", u"c", u"dd", u"e"}) words.append(24, text);
  const t9::T9Word& e = words.at(4);
  // The positions count in the list as it stands before the call: 0, 2 and 3 are "a", "c" and
  // "dd", whatever shifts while they go.
  words.removeEach({0, 2, 3});
  ASSERT_EQ(words.count(), 2u);
  EXPECT_EQ(words.at(0).text, u"bb");
  EXPECT_EQ(&words.at(1), &e);
  words.removeEach({});
  EXPECT_EQ(words.count(), 2u);
  EXPECT_EQ(words.imageBytes(), 10u + 8u + 6u);
  EXPECT_FALSE(words.contains(u"a"));
  EXPECT_FALSE(words.contains(u"dd"));
  EXPECT_TRUE(words.contains(u"e"));
}

// Many words that share index runs, removed one by one and in bulk from everywhere in the
// list: every look-up afterwards must still find exactly the words that are left.
TEST(WordList, LookUpsStayExactThroughGrowthAndScatteredRemovals) {
  t9::WordList words;
  std::vector<std::u16string> texts;
  for (char16_t first = u'a'; first <= u'z'; ++first) {
    for (char16_t second = u'a'; second <= u'z'; ++second) {
      texts.push_back({first, second});
      words.append(24, texts.back());
    }
  }
  // Indexed like texts, which matches the list positions only until the first removal.
  std::vector<bool> kept(texts.size(), true);
  std::vector<std::size_t> positions;  // every third of the words still listed
  // Positions 0, 3, ... 675 of the 676 words: 226 go and 450 stay.
  for (std::size_t i = 0; i < words.count(); i += 3) positions.push_back(i);
  for (std::size_t i : positions) kept[i] = false;
  words.removeEach(positions);
  for (int round = 0; round < 100; ++round) {
    // The step of 37 wraps round the shrinking list: round 1 takes position 37, round 13 takes 481
    // % 437 = 44.
    const std::size_t position = (round * 37) % words.count();
    const std::u16string text = words.at(position).text;
    // Positions have shifted by now, so the word is found again by its text, which occurs once in
    // texts.
    kept[static_cast<std::size_t>(std::find(texts.begin(), texts.end(), text) - texts.begin())] =
        false;
    words.removeAt(position);
  }
  std::size_t left = 0;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(words.contains(texts[i]), kept[i]) << i;
    left += kept[i];
  }
  EXPECT_EQ(words.count(), left);
  EXPECT_EQ(words.appendIfNew(24, words.at(0).text), nullptr);
  EXPECT_NE(words.appendIfNew(24, u"aa"), nullptr);  // the first word went in the bulk removal
  EXPECT_TRUE(words.contains(u"aa"));
}

}  // namespace
