// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the seed images of fuzz/corpus, each built with the core's own encoder, into the
// folder given as the only argument.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "core/DictionaryFile.h"
#include "core/Priority.h"
#include "core/WordRules.h"

namespace {

using Image = std::vector<std::uint8_t>;

// Sets the count and checksums as a save does; totals that do not fit keep their low bits,
// so that the image still looks like a full phone dictionary.
Image Saved(t9::DictionaryHeader header, const t9::WordList& words) {
  t9::StampTotals(header, words);
  return t9::EncodeImage(header, words);
}

t9::WordList Words(const std::vector<std::pair<std::uint16_t, std::u16string>>& entries) {
  t9::WordList words;
  for (const auto& [usage, text] : entries) words.Append(usage, text);
  return words;
}

// The n-th word of a-z letters, three to nine letters long.
std::u16string GeneratedWord(unsigned n) {
  std::u16string text;
  for (unsigned length = 3 + n % 7, value = n; text.size() < length; value /= 26)
    text.push_back(static_cast<char16_t>(u'a' + value % 26));
  return text;
}

t9::WordList FullDictionary() {
  t9::WordList words;
  for (unsigned n = 0; t9::FitsInDictionary(words, GeneratedWord(n)); ++n)
    words.Append(t9::UsageOfPriority(1 + n % 29), GeneratedWord(n));
  return words;
}

t9::WordList Oversized() {
  t9::WordList words;
  for (unsigned n = 0; words.ImageBytes() < 3 * t9::kImageBytes; ++n)
    words.Append(t9::kBaseUsage, GeneratedWord(n) + std::u16string(1, u'0' + n % 10));
  return words;
}

bool Write(const std::filesystem::path& path, const Image& image) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(image.data()),
            static_cast<std::streamsize>(image.size()));
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::cerr << "usage: make_corpus <folder>\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);

  const t9::DictionaryHeader fresh;
  t9::DictionaryHeader carried;
  carried.LeadValue = 1234;
  carried.MidValue = 7;
  const Image hiEte = Saved(fresh, Words({{24, u"hi"}, {248, u"\u00e9t\u00e9"}}));
  Image headerOnly(hiEte.begin(), hiEte.begin() + t9::kHeaderBytes);
  Image cutInEntry(hiEte.begin(), hiEte.begin() + 23);

  const std::vector<std::pair<const char*, Image>> seeds = {
      {"empty.udb", Saved(fresh, {})},
      {"hi.udb", Saved(fresh, Words({{24, u"hi"}}))},
      {"hi_ete.udb", hiEte},
      {"full.udb", Saved(fresh, FullDictionary())},
      {"duplicates.udb", Saved(fresh, Words({{24, u"hello"}, {32, u"world"}, {40, u"hello"}}))},
      {"raw_usages.udb", Saved(fresh, Words({{0, u"a"}, {100, u"b"}, {300, u"c"}}))},
      {"carried_values.udb", Saved(carried, Words({{24, u"hi"}}))},
      {"astral.udb", Saved(fresh, Words({{24, u"\U0001F600x"}}))},
      {"oversized.udb", Saved(fresh, Oversized())},
      {"header_only.udb", headerOnly},
      {"cut_in_entry.udb", cutInEntry},
  };
  for (const auto& [name, image] : seeds) {
    if (!Write(folder / name, image)) {
      std::cerr << "cannot write " << (folder / name).string() << '\n';
      return 1;
    }
  }
  return 0;
}
