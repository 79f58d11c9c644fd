// SPDX-License-Identifier: GPL-3.0-or-later
// A list's lines as bytes: what the command line's import and export meet beneath the program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/WordListText.h"

namespace {

std::vector<wordlist::Line> parsed(const std::string& bytes, std::size_t piece) {
  std::vector<wordlist::Line> lines;
  wordlist::ListParser parser([&](const wordlist::Line& line) { lines.push_back(line); });
  for (std::size_t at = 0; at < bytes.size(); at += piece)
    EXPECT_TRUE(parser.feed(std::string_view(bytes).substr(at, piece)));
  EXPECT_TRUE(parser.finish());
  return lines;
}

// Words of every UTF-8 length, a tab inside one, fed whole and a byte at a time: a character
// cut between two pieces comes back whole.
TEST(WordListText, EveryWordComesBackFromItsLine) {
  const std::vector<t9::T9Word> words = {
      {24, 0, u"a"}, {248, 1, u"\u00E9t"}, {96, 2, u"\u20AC\tx"}, {136, 1, u"\U0001F600"}};
  std::string list;
  for (const t9::T9Word& word : words) list += *wordlist::listLineOf(word);
  EXPECT_EQ(list, "a\t1\n\xC3\xA9t\t29\n\xE2\x82\xAC\tx\t10\n\xF0\x9F\x98\x80\t15\n");
  for (std::size_t piece : {list.size(), std::size_t{1}}) {
    const std::vector<wordlist::Line> lines = parsed(list, piece);
    ASSERT_EQ(lines.size(), words.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
      EXPECT_EQ(lines[i].number, i + 1);
      EXPECT_EQ(lines[i].word, words[i].text);
      EXPECT_EQ(wordlist::priorityOf(lines[i].priority.value()), words[i].usage / 8 - 2);
    }
  }
}

TEST(WordListText, PrioritiesAreWholeNumbersFromOneTo29) {
  for (const char16_t* text : {u"1", u" 29 ", u"07"}) EXPECT_TRUE(wordlist::priorityOf(text));
  for (const char16_t* text : {u"0", u"30", u"", u" ", u"-1", u"+2", u"1.0", u"٣", u"100"})
    EXPECT_FALSE(wordlist::priorityOf(text));
}

}  // namespace
