// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system/EventWait.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <poll.h>

#include <cerrno>
#include <chrono>
#endif

namespace platform {

#ifdef _WIN32

// Waits on one event and answers the same result codes on either system, through
// WaitForSingleObject on Windows and poll on a descriptor elsewhere.
std::uint32_t waitForSingleObject(HANDLE event, std::uint32_t milliseconds) {
  if (event == nullptr) return kWaitFailed;
  return ::WaitForSingleObject(event, milliseconds);
}

#else

std::uint32_t waitForSingleObject(HANDLE event, std::uint32_t milliseconds) {
  if (event == nullptr) return kWaitFailed;
  using Clock = std::chrono::steady_clock;
  // Fixed once, so an interrupted wait resumes with the rest: a signal 30 ms into 100 leaves about
  // 70.
  const auto deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
  pollfd watched{static_cast<int>(reinterpret_cast<std::intptr_t>(event)), POLLIN, 0};
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    // A deadline already past gives 0, which still checks once; a negative timeout would wait
    // without end.
    const int ready = ::poll(&watched, 1, left > 0 ? static_cast<int>(left) : 0);
    if (ready > 0) return (watched.revents & POLLIN) ? kWaitObject0 : kWaitFailed;
    if (ready == 0) return kWaitTimeout;
    if (errno != EINTR) return kWaitFailed;  // a signal only interrupts the wait
  }
}

#endif

}  // namespace platform
