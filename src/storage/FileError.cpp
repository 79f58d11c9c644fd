// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/FileError.h"

namespace storage {

namespace {

const char* Verb(FileAction action) {
  switch (action) {
    case FileAction::Open:
      return "open";
    case FileAction::Read:
      return "read";
    case FileAction::Load:
      return "load";
    case FileAction::Save:
      return "save";
  }
  return "use";
}

}  // namespace

std::string FileError::Message() const {
  return std::string("Cannot ") + Verb(action) + " file \"" + path.string() + "\". " +
         platform::EnglishText(reason);
}

FileError FileFailure(FileAction action, const std::filesystem::path& path,
                      platform::FailureReason reason) {
  return {action, std::filesystem::path(path).make_preferred(), std::move(reason)};
}

}  // namespace storage
