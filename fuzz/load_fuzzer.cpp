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
  t9::LoadDictionary(in, header, words);

  if (words.Count() > header.WordCount) std::abort();
  if (words.ImageBytes() > std::max<std::size_t>(size, t9::kHeaderBytes)) std::abort();
  std::unordered_set<std::u16string> seen;
  for (std::size_t i = 0; i < words.Count(); ++i) {
    const t9::T9Word& word = words.At(i);
    if (word.Text.empty() || word.LastIndex != word.Text.size() - 1) std::abort();
    if (word.Usage % 8 != 0 || word.Usage < t9::kBaseUsage || word.Usage > t9::kTopUsage)
      std::abort();
    if (!seen.insert(word.Text).second) std::abort();
  }
  return 0;
}
