// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever a file decodes to, saving it (count and checksums set, image encoded) and
// loading the image again must give back the same header and the same words.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "core/DictionaryFile.h"

namespace {

struct Decoded {
  t9::DictionaryHeader header;
  t9::WordList words;
};

void decode(const char* bytes, std::size_t size, Decoded& out) {
  std::istringstream in(std::string(bytes, size));
  t9::loadDictionary(in, out.header, out.words);
}

bool sameHeader(const t9::DictionaryHeader& a, const t9::DictionaryHeader& b) {
  return a.leadValue == b.leadValue && a.checksum == b.checksum &&
         a.priorityChecksum == b.priorityChecksum && a.midValue == b.midValue &&
         a.wordCount == b.wordCount;
}

bool sameWords(const t9::WordList& a, const t9::WordList& b) {
  if (a.count() != b.count()) return false;
  for (std::size_t i = 0; i < a.count(); ++i) {
    const t9::T9Word& x = a.at(i);
    const t9::T9Word& y = b.at(i);
    if (x.usage != y.usage || x.lastIndex != y.lastIndex || x.text != y.text) return false;
  }
  return true;
}

// The sum of every 16-bit value of the image except the two checksums.
std::uint64_t imageSum(const std::vector<std::uint8_t>& image) {
  std::uint64_t sum = 0;
  for (std::size_t offset = 0; offset + 1 < image.size(); offset += 2) {
    if (offset == 2 || offset == 4) continue;
    sum += image[offset] | image[offset + 1] << 8;
  }
  return sum;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Decoded first;
  decode(reinterpret_cast<const char*>(data), size, first);

  const t9::ChecksumTotals totals = t9::stampTotals(first.header, first.words);
  if (!totals.fits()) return 0;  // a save would stop before writing

  const std::vector<std::uint8_t> image = t9::encodeImage(first.header, first.words);
  if (image.size() != std::max(t9::kImageBytes, first.words.imageBytes())) std::abort();
  if (imageSum(image) != totals.checksum) std::abort();

  Decoded second;
  decode(reinterpret_cast<const char*>(image.data()), image.size(), second);
  if (!sameHeader(first.header, second.header)) std::abort();
  if (!sameWords(first.words, second.words)) std::abort();
  if (t9::encodeImage(second.header, second.words) != image) std::abort();
  return 0;
}
