// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "platform/system/SystemTypes.h"

namespace platform {

inline constexpr std::uint32_t kWaitObject0 = 0;  // the event was signalled
inline constexpr std::uint32_t kWaitTimeout = 0x102;
inline constexpr std::uint32_t kWaitFailed = 0xFFFFFFFF;

// Waits until the event is signalled or the time is up. On POSIX systems the event is a file
// descriptor that turns readable when signalled. The null handle fails at once.
std::uint32_t waitForSingleObject(HANDLE event, std::uint32_t milliseconds);

}  // namespace platform
