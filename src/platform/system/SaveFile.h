// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace platform {

// Called at the last moment before a save replaces the file or writes over it; a reason, in
// words for the user, stops the save there with nothing touched.
using LastLook = std::function<std::optional<std::string>()>;

// Makes `bytes` the whole content of the file that `path` names, following links. Where a new
// file can take the old one's place losing nothing (one name; owner, group, extended
// attributes and ACL, mode bits all given to it), the content goes to a file beside the target,
// unnamed where the system allows, and replaces it by a rename only once complete and
// flushed; what killed saves of the same file left there goes. Otherwise, and where the folder
// takes no new file or refuses the rename itself, a writable target is written in place, its space
// reserved first and the bytes it overwrote put back should a write fail. A target that is not a
// regular file is never touched. On Windows the new file takes the old one's attributes,
// owner, group and access list and replaces it through ReplaceFileW; a file with a second name,
// one whose owner this user may not give, or one held open without sharing is written in
// place. `lastLook` runs just before the rename or the first byte written in place. Answers
// why it failed, in words for the user; nothing when it succeeded.
std::optional<std::string> saveFileContents(const std::filesystem::path& path,
                                            std::span<const std::uint8_t> bytes,
                                            const LastLook& lastLook = {});

// Why a new file could not be made.
struct NewFileFailure {
  bool nameTaken;  // something already has the name; nothing was written
  std::string reason;
};

// Makes a new file at `path`, the user's alone, holding exactly `bytes`, and never replaces
// anything of that name. The file gets its name only once its content is on the disk, checked
// and flushed, and the name itself is flushed before this answers; when anything fails,
// nothing is left at `path` or beside it.
std::optional<NewFileFailure> writeNewFile(const std::filesystem::path& path,
                                           std::span<const std::uint8_t> bytes);

// Flushes the folder's list of names to the disk, so that a name just made there lasts.
std::optional<std::string> syncFolder(const std::filesystem::path& folder);

}  // namespace platform
