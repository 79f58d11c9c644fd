// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

namespace platform {

// `path` as the Windows file calls take it: as it is while it stays clear of the system's
// 260-character limit by the length of a save's temporary name, and otherwise in the
// extended form ("\\?\C:\...", "\\?\UNC\server\..."), made from its full path exactly as the
// system would make it, so that long paths work whatever the system's settings.
std::filesystem::path forFileCalls(const std::filesystem::path& path);

// A path of that form as the user knows it, without the prefix.
std::filesystem::path asUserSees(const std::filesystem::path& path);

}  // namespace platform
