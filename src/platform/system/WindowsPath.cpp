// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system/WindowsPath.h"

#include <windows.h>

#include <string>

namespace platform {

namespace {

// Converts paths between the form users see and the prefixed form that lifts the length limit.
// forFileCalls measures the full path but returns the given one when it is short enough;
// asUserSees only strips prefixes.
const std::wstring kExtended = L"\\\\?\\";
const std::wstring kExtendedShare = L"\\\\?\\UNC\\";
const std::wstring kShare = L"\\\\";
const std::wstring kDevice = L"\\\\.\\";
// ".quillix-" and six random characters.
constexpr std::size_t kTemporaryNameLength = 15;

bool startsWith(const std::wstring& text, const std::wstring& start) {
  return text.compare(0, start.size(), start) == 0;
}

// The full path the system makes of `path` (folder, "." and "..", trailing dots resolved).
std::wstring fullPath(const std::wstring& path) {
  std::wstring full(GetFullPathNameW(path.c_str(), 0, nullptr, nullptr), L'\0');
  if (full.empty()) return path;
  // The first call's size counts the terminating zero, this one's does not, so the resize drops
  // it.
  full.resize(
      GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr));
  return full.empty() ? path : full;
}

}  // namespace

std::filesystem::path forFileCalls(const std::filesystem::path& path) {
  const std::wstring& given = path.native();
  if (startsWith(given, kExtended) || startsWith(given, kDevice)) return path;
  const std::wstring full = fullPath(given);
  // With MAX_PATH at 260, a full path of 244 characters passes (259) and one of 245 gets the
  // prefix.
  if (full.size() + kTemporaryNameLength < MAX_PATH) return path;
  if (startsWith(full, kShare)) return kExtendedShare + full.substr(kShare.size());
  return kExtended + full;
}

std::filesystem::path asUserSees(const std::filesystem::path& path) {
  const std::wstring& given = path.native();
  // The share prefix also starts with kExtended, so it must be tested first.
  if (startsWith(given, kExtendedShare)) return kShare + given.substr(kExtendedShare.size());
  if (startsWith(given, kExtended)) return given.substr(kExtended.size());
  return path;
}

}  // namespace platform
