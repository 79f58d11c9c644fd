// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace t9 {

// Usage weights map onto priorities 1..29: priority = usage / 8 - 2.
inline constexpr std::uint16_t kBaseUsage = 24;
inline constexpr std::uint16_t kTopUsage = 248;
inline constexpr int kLowestPriority = 1;
inline constexpr int kHighestPriority = 29;

constexpr int priorityOfUsage(std::uint16_t usage) { return usage / 8 - 2; }

constexpr std::uint16_t usageOfPriority(int priority) {
  return static_cast<std::uint16_t>(priority * 8 + 16);
}

// Brings any stored weight onto the priority scale.
constexpr std::uint16_t roundUsage(std::uint16_t usage) {
  const unsigned steps = usage / 8u;
  if (steps <= 2) return kBaseUsage;
  if (steps >= 32) return kTopUsage;
  return static_cast<std::uint16_t>(steps * 8);
}

}  // namespace t9
