// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace platform {

// Writes `bytes` to standard output as they are and flushes them; false, with errno set, where
// they could not all be written. On Windows standard output is switched to binary first, so
// that a list on standard output holds the same bytes as one written to a file.
bool writeStandardOutput(std::string_view bytes);

}  // namespace platform
