// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "platform/system/SystemTypes.h"

namespace platform {

// The Windows file calls for a file on this computer. On POSIX systems the handle carries
// the descriptor, and the last error is errno. Security attributes and template files are
// never used, so they are not taken.
HANDLE CreateFileA(const char* path, std::uint32_t access, std::uint32_t shareMode,
                   std::uint32_t disposition, std::uint32_t attributes);
bool WriteFile(HANDLE file, const void* buffer, std::uint32_t count, std::uint32_t* written);
bool CloseHandle(HANDLE file);
std::uint32_t GetLastError();

}  // namespace platform
