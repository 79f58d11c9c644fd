// SPDX-License-Identifier: GPL-3.0-or-later
// Loading any bytes as a dictionary must end cleanly, keep only entries read in full and
// never hold a text twice.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <unordered_set>

#include "core/DictionaryFile.h"
#include "core/Priority.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  t9::DictionaryHeader header;
  t9::WordList words;
  t9::loadDictionary(in, header, words);

  if (words.count() > header.wordCount) std::abort();
  if (words.imageBytes() > std::max<std::size_t>(size, t9::kHeaderBytes)) std::abort();
  std::unordered_set<std::u16string> seen;
  for (std::size_t i = 0; i < words.count(); ++i) {
    const t9::T9Word& word = words.at(i);
    if (word.text.empty() || word.lastIndex != word.text.size() - 1) std::abort();
    if (word.usage % 8 != 0 || word.usage < t9::kBaseUsage || word.usage > t9::kTopUsage)
      std::abort();
    if (!seen.insert(word.text).second) std::abort();
  }
  return 0;
}
