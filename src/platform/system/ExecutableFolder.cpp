// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system/ExecutableFolder.h"

#include <system_error>

#ifdef _WIN32
#include <windows.h>

#include <vector>
#endif

namespace platform {

namespace {

#ifdef _WIN32

// Finds the folder of the running program: the system names the program's file, links in that name
// are resolved, and its parent is the answer. One error code runs through these steps, and a
// failure in either leads to the current folder.
std::filesystem::path ExecutableFile(std::error_code& error) {
  // The call cuts the name short, without saying how long it is, when the buffer is too small.
  for (std::vector<wchar_t> buffer(MAX_PATH);; buffer.resize(buffer.size() * 2)) {
    const DWORD size =
        ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (size == 0) {
      error = std::error_code(static_cast<int>(::GetLastError()), std::system_category());
      return {};
    }
    // A size equal to the buffer's means a name cut short, so the loop doubles the buffer, from
    // 260 to 520 characters and on, until some room is left.
    if (size < buffer.size()) return std::filesystem::path(buffer.data(), buffer.data() + size);
  }
}

#else

std::filesystem::path ExecutableFile(std::error_code& error) {
  return std::filesystem::read_symlink("/proc/self/exe", error);
}

#endif

}  // namespace

std::filesystem::path ExecutableFolder() {
  std::error_code error;
  std::filesystem::path file = ExecutableFile(error);
  if (!error) file = std::filesystem::weakly_canonical(file, error);
  if (!error && file.has_parent_path()) return file.parent_path();
  // Should this fail too, the answer is an empty path, not an exception.
  return std::filesystem::current_path(error);
}

}  // namespace platform
