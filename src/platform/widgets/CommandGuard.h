// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <exception>
#include <functional>

namespace platform {

// Runs a command handler and shows any error it did not catch, so that no exception
// crosses the event loop.
void RunGuarded(const std::function<void()>& command);

// Wraps a handler for connecting to a signal.
template <typename Handler>
auto Guarded(Handler handler) {
  return [handler](auto&&...) { RunGuarded(handler); };
}

// How the guard words an error it shows. The window sets one in the user's language; without
// one an error shows its own text.
using ErrorWording = std::function<QString(const std::exception&)>;
void SetErrorWording(ErrorWording wording);

}  // namespace platform
