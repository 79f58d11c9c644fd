// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/DictionaryStorage.h"

#include <istream>
#include <new>
#include <utility>

#include "core/DictionaryFile.h"
#include "platform/system/ReadFile.h"
#include "platform/system/SaveFile.h"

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

FileError FileFailure(FileAction action, const std::filesystem::path& path,
                      const std::string& reason) {
  return FileError(
      std::string("Cannot ") + Verb(action) + " file \"" + path.string() + "\". " + reason,
      {action, path, reason});
}

void ReadDictionaryFile(const std::filesystem::path& path, t9::DictionaryHeader& header,
                        t9::WordList& words) {
  platform::RegularFileReader file(path);
  if (file.OpenFailure()) throw FileFailure(FileAction::Open, path, *file.OpenFailure());
  std::istream in(&file);
  try {
    t9::DictionaryHeader readHeader = header;
    t9::WordList readWords;
    t9::LoadDictionary(in, readHeader, readWords);
    // Only the end of the file means a file cut short; an error loses nothing already held.
    if (file.ReadFailure()) throw FileFailure(FileAction::Read, path, *file.ReadFailure());
    header = readHeader;
    words = std::move(readWords);
  } catch (const std::bad_alloc&) {
    throw NotEnoughMemoryError(path);
  }
}

void WriteDictionaryFile(const std::filesystem::path& path, const t9::DictionaryHeader& header,
                         const t9::WordList& words) {
  const std::vector<std::uint8_t> image = t9::EncodeImage(header, words);
  if (const auto failure = platform::SaveFileContents(path, image))
    throw FileFailure(FileAction::Save, path, *failure);
}

FileError NotEnoughMemoryError(const std::filesystem::path& path) {
  return FileFailure(FileAction::Load, path, "There is not enough memory to hold its words.");
}

}  // namespace storage
