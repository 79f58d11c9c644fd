// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <istream>
#include <string_view>
#include <vector>

#include "core/DictionaryHeader.h"
#include "core/WordList.h"

namespace t9 {

// Exact totals of a save; they fit the header only when fits() holds.
struct ChecksumTotals {
  std::uint16_t wordCount = 0;
  std::uint64_t checksum = 0;
  std::int64_t priorityChecksum = 0;

  bool fits() const { return checksum <= 0xFFFF && priorityChecksum >= 0; }
};

ChecksumTotals computeChecksums(const DictionaryHeader& header, const WordList& words);

// Sets the header's count and both checksums from `words`, as a save does, and answers the
// exact totals. Checksums that do not fit keep their low 16 bits; a save checks fits() first.
ChecksumTotals stampTotals(DictionaryHeader& header, const WordList& words);

// The image as written: header as held, entries in list order, zero fill up to 4096 bytes
// (a longer dictionary gives a longer image without fill).
std::vector<std::uint8_t> encodeImage(const DictionaryHeader& header, const WordList& words);

// Reads a header and its entries from `in`, appending each entry read in full whose text is
// new, with its usage rounded. A header cut short replaces nothing; a short or broken entry
// ends the reading. Memory grows with the bytes actually read, never with what the file
// claims. The stream is read ahead in blocks, so it may stand past the last entry afterwards.
void loadDictionary(std::istream& in, DictionaryHeader& header, WordList& words);

// True when `bytes` begin with a header and hold every entry it declares in full.
bool holdsAllItsEntries(std::string_view bytes);

}  // namespace t9
