/*
 * Checks how a word list stores its records, recognises duplicates and keeps its byte size in step
 * with appends, removals and clearing. The expected sizes follow one sum: 10 bytes for an empty
 * list, then 4 bytes plus 2 per UTF-16 code unit for each word, so "beta" adds 12.
 */
#include <gtest/gtest.h>

#include "WordList.h"

namespace {

TEST(WordList, KeepsInsertionOrderAndLastIndex) {
  t9::WordList words;
  words.Append(24, u"beta");
  const t9::T9Word& alpha = words.Append(248, u"Alpha");
  ASSERT_EQ(words.Count(), 2u);
  EXPECT_EQ(words.At(0).Text, u"beta");
  // Compares addresses, not contents: the reference that Append returned must be the stored record
  // itself, not a copy.
  EXPECT_EQ(&words.At(1), &alpha);
  // Alpha has 5 code units, so its last index is 4.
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

}  // namespace
