// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

namespace platform {

// The folder that holds the running program's file, its links resolved, so that a program
// started through a link still finds the files installed beside it. The current folder when
// the system cannot say.
std::filesystem::path ExecutableFolder();

}  // namespace platform
