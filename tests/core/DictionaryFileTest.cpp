// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/DictionaryFile.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// `count` must not exceed the size of the image, since nothing here checks it.
Bytes prefix(const Bytes& image, std::size_t count) {
  return Bytes(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(count));
}

// Checks the fill after the last entry. It also holds when `offset` is at or past the end, so the
// tests check the image size or the bytes before it separately.
bool zeroFrom(const Bytes& image, std::size_t offset) {
  for (std::size_t i = offset; i < image.size(); ++i)
    if (image[i] != 0) return false;
  return true;
}

// Sets count and checksums as a save does, then encodes.
Bytes save(t9::DictionaryHeader& header, const t9::WordList& words) {
  // Changes the caller's header as well, which lets tests read the checksum from it afterwards.
  // The totals must fit in 16 bits, or the test fails here.
  EXPECT_TRUE(t9::stampTotals(header, words).fits());
  return t9::encodeImage(header, words);
}

// Built from a range and not from a C string, so zero bytes are kept. The tests pass an empty word
// list.
void load(const Bytes& bytes, t9::DictionaryHeader& header, t9::WordList& words) {
  std::istringstream in(std::string(bytes.begin(), bytes.end()));
  t9::loadDictionary(in, header, words);
}

TEST(EncodeImage, EmptyDictionaryWithFreshHeader) {
  t9::DictionaryHeader header;
  const Bytes image = save(header, t9::WordList());
  ASSERT_EQ(image.size(), 4096u);
  // Five 16-bit values, low byte first: lead value 4096, checksum 4096 + 15 = 4111 (0x100F),
  // priority checksum 0, mid value 15, word count 0.
  EXPECT_EQ(prefix(image, 10), (Bytes{0x00, 0x10, 0x0F, 0x10, 0x00, 0x00, 0x0F, 0x00, 0x00, 0x00}));
  EXPECT_TRUE(zeroFrom(image, 10));
}

TEST(EncodeImage, OneWordHi) {
  t9::DictionaryHeader header;
  t9::WordList words;
  words.append(24, u"hi");
  const Bytes image = save(header, words);
  // Header 4096 + 15, word count 1, usage 24, last index 1, and the letters 104 + 105 make 4346,
  // which is 0xFA 0x10 in the bytes below. An entry is its usage, the index of its last code unit
  // and then its text.
  EXPECT_EQ(header.checksum, 4346);
  EXPECT_EQ(prefix(image, 18), (Bytes{0x00, 0x10, 0xFA, 0x10, 0x01, 0x00, 0x0F, 0x00, 0x01, 0x00,
                                      0x18, 0x00, 0x01, 0x00, 0x68, 0x00, 0x69, 0x00}));
  EXPECT_TRUE(zeroFrom(image, 18));
}

TEST(EncodeImage, HiThenEte) {
  t9::DictionaryHeader header;
  t9::WordList words;
  words.append(24, u"hi");
  words.append(248, u"\u00E9t\u00E9");
  const Bytes image = save(header, words);
  // The second word adds 1 to the count, usage 248, last index 2 and 582 for its letters: 4346 +
  // 833 = 5179, or 0x143B. The priority checksum adds priorities, not usages: 1 + 29 = 30, or
  // 0x1E.
  EXPECT_EQ(prefix(image, 10), (Bytes{0x00, 0x10, 0x3B, 0x14, 0x1E, 0x00, 0x0F, 0x00, 0x02, 0x00}));
  EXPECT_EQ(Bytes(image.begin() + 18, image.begin() + 28),
            (Bytes{0xF8, 0x00, 0x02, 0x00, 0xE9, 0x00, 0x74, 0x00, 0xE9, 0x00}));
  EXPECT_TRUE(zeroFrom(image, 28));
}

TEST(EncodeImage, ChecksumIsTheSumOfEveryValueButTheTwoChecksums) {
  t9::DictionaryHeader header{1234, 0, 0, 7, 0};
  t9::WordList words;
  words.append(96, u"z\u00FF");
  words.append(248, u"word");
  const Bytes image = save(header, words);
  std::uint64_t sum = 0;
  // Adds up the image as 16-bit values, leaving out those at offsets 2 and 4, which are the two
  // checksums. The zero fill adds nothing.
  for (std::size_t i = 0; i < image.size(); i += 2)
    if (i != 2 && i != 4) sum += image[i] | image[i + 1] << 8;
  EXPECT_EQ(sum, header.checksum);
}

TEST(EncodeImage, SurrogatePairCountsAsTwoCodeUnits) {
  t9::WordList words;
  words.append(24, u"\U0001F600");
  EXPECT_EQ(words.at(0).lastIndex, 1);
  EXPECT_EQ(words.imageBytes(), 10u + 8u);
  const t9::ChecksumTotals totals = t9::computeChecksums(t9::DictionaryHeader{}, words);
  // The lone 1 after 15 is the word count. It comes from the list, since the header passed in is a
  // fresh one.
  EXPECT_EQ(totals.checksum, 4096u + 15u + 1u + 24u + 1u + 0xD83Du + 0xDE00u);
}

TEST(EncodeImage, LongerThanTheImageIsWrittenWholeWithoutFill) {
  t9::WordList words;
  // 10 + 4 + 2 * 2100 = 4214 bytes, more than the usual 4096. The encoder neither cuts the text
  // nor pads the image.
  words.append(24, std::u16string(2100, u'x'));
  EXPECT_EQ(t9::encodeImage(t9::DictionaryHeader{}, words).size(), 10u + 4u + 4200u);
}

TEST(ComputeChecksums, EightyWordsOfEightLettersDoNotFit) {
  t9::WordList words;
  // The first two letters make each word distinct. Even with every letter counted as "a", the
  // texts sum to 80 * 8 * 97 = 62080; usages, last indexes and header bring that to 68751.
  for (int i = 0; i < 80; ++i) {
    std::u16string text = u"aaaaaaaa";
    text[0] = static_cast<char16_t>(u'a' + i % 26);
    text[1] = static_cast<char16_t>(u'a' + i / 26);
    words.append(24, text);
  }
  const t9::ChecksumTotals totals = t9::computeChecksums(t9::DictionaryHeader{}, words);
  EXPECT_GT(totals.checksum, 65535u);
  EXPECT_FALSE(totals.fits());
}

TEST(LoadDictionary, RoundTripIsByteForByte) {
  // Lead and mid values other than the defaults show that loading takes them from the file.
  t9::DictionaryHeader header{1234, 0, 0, 7, 0};
  t9::WordList words;
  words.append(24, u"hi");
  words.append(248, u"\u00E9t\u00E9");
  words.append(96, u"Hello");
  const Bytes first = save(header, words);

  t9::DictionaryHeader loadedHeader;
  t9::WordList loaded;
  load(first, loadedHeader, loaded);
  EXPECT_EQ(loadedHeader.leadValue, 1234);
  EXPECT_EQ(loadedHeader.midValue, 7);
  // save() works out the count and the checksums again, so equal bytes also prove that the words,
  // their order and their usages came back.
  EXPECT_EQ(save(loadedHeader, loaded), first);
}

TEST(LoadDictionary, SkipsDuplicatesAndRoundsUsages) {
  // hello (usage 0), world (100), hello (300)
  const Bytes file{0x00, 0x10, 0,   0,   0,   0,   0x0F, 0x00, 0x03, 0x00, 0,   0,   4,
                   0,    'h',  0,   'e', 0,   'l', 0,    'l',  0,    'o',  0,   100, 0,
                   4,    0,    'w', 0,   'o', 0,   'r',  0,    'l',  0,    'd', 0,   0x2C,
                   0x01, 4,    0,   'h', 0,   'e', 0,    'l',  0,    'l',  0,   'o', 0};
  t9::DictionaryHeader header;
  t9::WordList words;
  load(file, header, words);
  // The header keeps the count the file claims, while the list holds only the distinct words. The
  // first "hello" wins: its usage 0 becomes 24, and the 300 of the later one is dropped.
  EXPECT_EQ(header.wordCount, 3);
  ASSERT_EQ(words.count(), 2u);
  EXPECT_EQ(words.at(0).text, u"hello");
  EXPECT_EQ(words.at(0).usage, 24);
  EXPECT_EQ(words.at(1).usage, 96);
}

// Each case stops at a different point of the format. "header cut short" has 9 of 10 bytes,
// "LastIndex 65535 past the end" promises far more text than follows, and "entry prefix cut" ends
// within a usage.
TEST(LoadDictionary, BrokenFilesKeepOnlyEntriesReadInFull) {
  const Bytes header9 = {0x34, 0x12, 0, 0, 0, 0, 7, 0, 5};
  const Bytes claimsMany = {0, 0x10, 0, 0, 0, 0, 15, 0, 0xFF, 0xFF, 24, 0, 0, 0, 'a', 0};
  const Bytes cutText = {0, 0x10, 0, 0,   0, 0,  15, 0,    2,    0,   24,
                         0, 0,    0, 'a', 0, 24, 0,  0xFF, 0xFF, 'b', 0};
  const Bytes cutPrefix = {0, 0x10, 0, 0, 0, 0, 15, 0, 2, 0, 24, 0, 0, 0, 'a', 0, 24};
  struct Case {
    const char* name;
    Bytes bytes;
    std::size_t words;
    std::uint16_t wordCount;
  } cases[] = {{"empty", {}, 0, 99},
               {"header cut short", header9, 0, 99},
               {"WordCount 65535", claimsMany, 1, 65535},
               {"LastIndex 65535 past the end", cutText, 1, 2},
               {"entry prefix cut", cutPrefix, 1, 2}};
  for (const Case& c : cases) {
    // The count 99 is a marker: it must survive when the header cannot be read in full, and give
    // way to the file's own count otherwise.
    t9::DictionaryHeader header{4096, 0, 0, 15, 99};
    t9::WordList words;
    load(c.bytes, header, words);
    EXPECT_EQ(words.count(), c.words) << c.name;
    EXPECT_EQ(header.wordCount, c.wordCount) << c.name;
  }
}

TEST(LoadDictionary, FullFileOf65535EntriesLoadsEveryDistinctWord) {
  Bytes file{0, 0x10, 0, 0, 0, 0, 15, 0, 0xFF, 0xFF};
  for (unsigned i = 0; i < 65535; ++i) {
    // The sum wraps round at 16 bits, so the 65535 units stay distinct and include zero and lone
    // surrogates, which loading must accept. The file has 10 + 65535 * 6 = 393220 bytes, so
    // loading is not bound to an image of 4096.
    const std::uint16_t unit = static_cast<std::uint16_t>(0x4E00 + i);  // one distinct unit each
    file.insert(file.end(), {24, 0, 0, 0, static_cast<std::uint8_t>(unit & 0xFF),
                             static_cast<std::uint8_t>(unit >> 8)});
  }
  t9::DictionaryHeader header;
  t9::WordList words;
  load(file, header, words);
  EXPECT_EQ(words.count(), 65535u);
}

}  // namespace
