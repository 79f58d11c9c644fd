// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>

namespace t9 {

// The five values that head every dictionary image, in file order.
struct DictionaryHeader {
  std::uint16_t LeadValue = 4096;
  std::uint16_t Checksum = 0;
  std::uint16_t PriorityChecksum = 0;
  std::uint16_t MidValue = 15;
  std::uint16_t WordCount = 0;
};

inline constexpr std::size_t kHeaderBytes = 10;
inline constexpr std::size_t kImageBytes = 4096;

}  // namespace t9
