// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system/WindowsPath.h"

#include <windows.h>

#include <string>

namespace platform {

namespace {

const std::wstring kExtended = L"\\\\?\\";
const std::wstring kExtendedShare = L"\\\\?\\UNC\\";
const std::wstring kShare = L"\\\\";
const std::wstring kDevice = L"\\\\.\\";
// ".quillix-" and six random characters.
constexpr std::size_t kTemporaryNameLength = 15;

bool StartsWith(const std::wstring& text, const std::wstring& start) {
  return text.compare(0, start.size(), start) == 0;
}

// The full path the system makes of `path` (folder, "." and "..", trailing dots resolved).
std::wstring FullPath(const std::wstring& path) {
  std::wstring full(GetFullPathNameW(path.c_str(), 0, nullptr, nullptr), L'\0');
  if (full.empty()) return path;
  full.resize(
      GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr));
  return full.empty() ? path : full;
}

}  // namespace

std::filesystem::path ForFileCalls(const std::filesystem::path& path) {
  const std::wstring& given = path.native();
  if (StartsWith(given, kExtended) || StartsWith(given, kDevice)) return path;
  const std::wstring full = FullPath(given);
  if (full.size() + kTemporaryNameLength < MAX_PATH) return path;
  if (StartsWith(full, kShare)) return kExtendedShare + full.substr(kShare.size());
  return kExtended + full;
}

std::filesystem::path AsUserSees(const std::filesystem::path& path) {
  const std::wstring& given = path.native();
  if (StartsWith(given, kExtendedShare)) return kShare + given.substr(kExtendedShare.size());
  if (StartsWith(given, kExtended)) return given.substr(kExtended.size());
  return path;
}

}  // namespace platform
