// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "core/DictionaryHeader.h"
#include "core/WordList.h"
#include "platform/system/FileStamp.h"
#include "platform/system/SaveFile.h"
#include "storage/FileError.h"

// Dictionary files on disk: the core decodes and encodes, the system part of the platform
// reads and writes, and this joins the two and words every failure the same way.
namespace storage {

// A file as Quillix last read or wrote it, to tell whether another program has written it
// since.
struct FileVersion {
  std::filesystem::path path;                      // empty: no file is known
  std::optional<platform::FileStamp> stamp;        // nothing: there was no file of that name
  std::chrono::system_clock::time_point taken;     // when the stamp was taken
  std::optional<std::vector<std::uint8_t>> bytes;  // nothing: not known whole
};

// A file known to be missing.
FileVersion noFileAt(const std::filesystem::path& path);

// What the file `known` names holds now, where that is not the version known (another
// program wrote or replaced it, or made it where there was none); nothing where it is that
// version or is gone. Whatever it read becomes `known`, so that asking again answers only a
// later change. The error where it changed but cannot be read.
FileResult<std::optional<std::vector<std::uint8_t>>> otherVersion(FileVersion& known);

// Loads the dictionary file at `path`, replacing `header` and `words` only when it succeeds.
// Only a regular file is opened, and opening never waits on anything but the disk. A file
// that ends early is no error; a file longer than any dictionary is refused before it is
// read. Answers the version it read, or the error where the file cannot be opened or read or
// needs more memory than there is; whatever was read is then dropped.
FileResult<FileVersion> readDictionaryFile(const std::filesystem::path& path,
                                           t9::DictionaryHeader& header, t9::WordList& words);

// Writes the image of `header` (as held) and `words` as the whole file at `path`, replacing
// it only once complete; `lastLook` runs just before the file is touched, and a reason it
// gives stops the save. Answers the version it wrote, or the error.
FileResult<FileVersion> writeDictionaryFile(const std::filesystem::path& path,
                                            const t9::DictionaryHeader& header,
                                            const t9::WordList& words,
                                            const platform::LastLook& lastLook = {});

// The error of a load of `path` that ran out of memory, for whatever holds its words.
FileError notEnoughMemoryError(const std::filesystem::path& path);

}  // namespace storage
