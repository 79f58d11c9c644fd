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

void Decode(const char* bytes, std::size_t size, Decoded& out) {
  std::istringstream in(std::string(bytes, size));
  t9::LoadDictionary(in, out.header, out.words);
}

bool SameHeader(const t9::DictionaryHeader& a, const t9::DictionaryHeader& b) {
  return a.LeadValue == b.LeadValue && a.Checksum == b.Checksum &&
         a.PriorityChecksum == b.PriorityChecksum && a.MidValue == b.MidValue &&
         a.WordCount == b.WordCount;
}

bool SameWords(const t9::WordList& a, const t9::WordList& b) {
  if (a.Count() != b.Count()) return false;
  for (std::size_t i = 0; i < a.Count(); ++i) {
    const t9::T9Word& x = a.At(i);
    const t9::T9Word& y = b.At(i);
    if (x.Usage != y.Usage || x.LastIndex != y.LastIndex || x.Text != y.Text) return false;
  }
  return true;
}

// The sum of every 16-bit value of the image except the two checksums.
std::uint64_t ImageSum(const std::vector<std::uint8_t>& image) {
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
  Decode(reinterpret_cast<const char*>(data), size, first);

  const t9::ChecksumTotals totals = t9::StampTotals(first.header, first.words);
  if (!totals.fits()) return 0;  // a save would stop before writing

  const std::vector<std::uint8_t> image = t9::EncodeImage(first.header, first.words);
  if (image.size() != std::max(t9::kImageBytes, first.words.ImageBytes())) std::abort();
  if (ImageSum(image) != totals.checksum) std::abort();

  Decoded second;
  Decode(reinterpret_cast<const char*>(image.data()), image.size(), second);
  if (!SameHeader(first.header, second.header)) std::abort();
  if (!SameWords(first.words, second.words)) std::abort();
  if (t9::EncodeImage(second.header, second.words) != image) std::abort();
  return 0;
}
