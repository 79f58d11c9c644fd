// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <utility>

namespace platform {

// Why a call on a file failed, kept as a value so that the window can word it in the user's
// language: the system's error number, or, where the failure is not the system's, a text of
// ours in English.
struct FailureReason {
  int systemError = 0;  // errno; on Windows a Win32 error code; 0 where `text` says why
  std::string text;

  bool operator==(const FailureReason&) const = default;
};

inline FailureReason systemFailure(int error) { return {error, {}}; }
inline FailureReason ownFailure(std::string text) { return {0, std::move(text)}; }

// The system's words for `error` in `language` ("de", "pt_BR"; empty for English), in UTF-8.
// Where the system has no words in that language, its English ones.
std::string systemErrorText(int error, const std::string& language);

// `reason` in English, the system's words included.
std::string englishText(const FailureReason& reason);

}  // namespace platform
