// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

#include "core/DictionaryHeader.h"
#include "core/WordList.h"
#include "storage/FileError.h"

// Dictionary files on disk: the core decodes and encodes, the system part of the platform
// reads and writes, and this joins the two and words every failure the same way.
namespace storage {

// Loads the dictionary file at `path`, replacing `header` and `words` only when it succeeds.
// Only a regular file is opened, and opening never waits on anything but the disk. A file
// that ends early is no error; a file that cannot be opened or read, or that needs more
// memory than there is, throws FileError naming the file and the reason, and whatever was
// read is dropped.
void ReadDictionaryFile(const std::filesystem::path& path, t9::DictionaryHeader& header,
                        t9::WordList& words);

// Writes the image of `header` (as held) and `words` as the whole file at `path`, replacing
// it only once complete; throws FileError naming the file and the reason.
void WriteDictionaryFile(const std::filesystem::path& path, const t9::DictionaryHeader& header,
                         const t9::WordList& words);

// The error of a load of `path` that ran out of memory, for whatever holds its words.
FileError NotEnoughMemoryError(const std::filesystem::path& path);

}  // namespace storage
