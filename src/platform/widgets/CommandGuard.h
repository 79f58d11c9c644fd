// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace platform {

// Runs a command handler so that nothing it did not expect crosses the event loop: running
// out of memory is told as such, any other exception by its own text. Failures that a command
// expects are values, which the command shows itself.
void runGuarded(const std::function<void()>& command);

// Wraps a handler for connecting to a signal.
template <typename Handler>
auto guarded(Handler handler) {
  return [handler](auto&&...) { runGuarded(handler); };
}

}  // namespace platform
