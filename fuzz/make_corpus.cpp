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
Image saved(t9::DictionaryHeader header, const t9::WordList& words) {
  t9::stampTotals(header, words);
  return t9::encodeImage(header, words);
}

t9::WordList words(const std::vector<std::pair<std::uint16_t, std::u16string>>& entries) {
  t9::WordList words;
  for (const auto& [usage, text] : entries) words.append(usage, text);
  return words;
}

// The n-th word of a-z letters, three to nine letters long.
std::u16string generatedWord(unsigned n) {
  std::u16string text;
  for (unsigned length = 3 + n % 7, value = n; text.size() < length; value /= 26)
    text.push_back(static_cast<char16_t>(u'a' + value % 26));
  return text;
}

t9::WordList fullDictionary() {
  t9::WordList words;
  for (unsigned n = 0; t9::fitsInDictionary(words, generatedWord(n)); ++n)
    words.append(t9::usageOfPriority(1 + n % 29), generatedWord(n));
  return words;
}

t9::WordList oversized() {
  t9::WordList words;
  for (unsigned n = 0; words.imageBytes() < 3 * t9::kImageBytes; ++n)
    words.append(t9::kBaseUsage, generatedWord(n) + std::u16string(1, u'0' + n % 10));
  return words;
}

bool write(const std::filesystem::path& path, const Image& image) {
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
  carried.leadValue = 1234;
  carried.midValue = 7;
  const Image hiEte = saved(fresh, words({{24, u"hi"}, {248, u"\u00e9t\u00e9"}}));
  Image headerOnly(hiEte.begin(), hiEte.begin() + t9::kHeaderBytes);
  Image cutInEntry(hiEte.begin(), hiEte.begin() + 23);

  const std::vector<std::pair<const char*, Image>> seeds = {
      {"empty.udb", saved(fresh, {})},
      {"hi.udb", saved(fresh, words({{24, u"hi"}}))},
      {"hi_ete.udb", hiEte},
      {"full.udb", saved(fresh, fullDictionary())},
      {"duplicates.udb", saved(fresh, words({{24, u"hello"}, {32, u"world"}, {40, u"hello"}}))},
      {"raw_usages.udb", saved(fresh, words({{0, u"a"}, {100, u"b"}, {300, u"c"}}))},
      {"carried_values.udb", saved(carried, words({{24, u"hi"}}))},
      {"astral.udb", saved(fresh, words({{24, u"\U0001F600x"}}))},
      {"oversized.udb", saved(fresh, oversized())},
      {"header_only.udb", headerOnly},
      {"cut_in_entry.udb", cutInEntry},
  };
  for (const auto& [name, image] : seeds) {
    if (!write(folder / name, image)) {
      std::cerr << "cannot write " << (folder / name).string() << '\n';
      return 1;
    }
  }
  return 0;
}
