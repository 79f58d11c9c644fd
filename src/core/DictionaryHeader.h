// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>

namespace t9 {

// The five values that head every dictionary image, in file order.
struct DictionaryHeader {
  std::uint16_t leadValue = 4096;
  std::uint16_t checksum = 0;
  std::uint16_t priorityChecksum = 0;
  std::uint16_t midValue = 15;
  std::uint16_t wordCount = 0;
};

inline constexpr std::size_t kHeaderBytes = 10;
inline constexpr std::size_t kImageBytes = 4096;

}  // namespace t9
