// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace t9 {

// One dictionary word as the phone stores it.
struct T9Word {
  std::uint16_t usage = 0;
  std::uint16_t lastIndex = 0;  // number of UTF-16 code units of Text, minus one
  std::u16string text;
};

}  // namespace t9
