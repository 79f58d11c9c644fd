// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system/StandardOutput.h"

#include <cerrno>
#include <cstdio>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace platform {

// Pushes the bytes through stdio and flushes even after a short write, so a failure at either step
// gives false.
bool writeStandardOutput(std::string_view bytes) {
#ifdef _WIN32
  // Text already buffered must leave in the old mode before the switch.
  std::fflush(stdout);
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  errno = 0;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
  return std::fflush(stdout) == 0 && written;
}

}  // namespace platform
