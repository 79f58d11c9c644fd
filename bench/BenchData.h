// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/DictionaryHeader.h"
#include "core/WordList.h"

namespace bench {

// The most words a 4096-byte image holds: 681 one-letter entries fill it exactly.
inline constexpr std::size_t kFullDictionaryWords = 681;
inline constexpr std::size_t kMostWords = 65535;

// n distinct words of letters, as short as n allows: one letter each up to a few hundred
// words, two beyond, with usages spread over every priority.
t9::WordList makeWords(std::size_t n);

// The image a save of `words` writes, count and checksums set (low 16 bits where they
// overflow, as the totals of a large dictionary do).
std::vector<std::uint8_t> makeImage(const t9::WordList& words);

// Bytes the heap holds right now (0 where the C library cannot say).
std::size_t heapInUse();

}  // namespace bench
