// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/FileError.h"

namespace storage {

namespace {

const char* verb(FileAction action) {
  switch (action) {
    case FileAction::kOpen:
      return "open";
    case FileAction::kRead:
      return "read";
    case FileAction::kLoad:
      return "load";
    case FileAction::kSave:
      return "save";
  }
  // Reached only by a value outside the enumeration, so the message still reads as a sentence.
  return "use";
}

}  // namespace

std::string FileError::message() const {
  return std::string("Cannot ") + verb(action) + " file \"" + path.string() + "\". " +
         platform::englishText(reason);
}

FileError fileFailure(FileAction action, const std::filesystem::path& path,
                      platform::FailureReason reason) {
  // make_preferred changes a path in place, hence the copy: on Windows "a/b.dic" becomes
  // "a\b.dic", elsewhere it stays as it is.
  return {action, std::filesystem::path(path).make_preferred(), std::move(reason)};
}

}  // namespace storage
