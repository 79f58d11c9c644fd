// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/DictionaryStorage.h"

#include <algorithm>
#include <istream>
#include <limits>
#include <new>
#include <utility>

#include "core/DictionaryFile.h"
#include "core/WordRules.h"
#include "platform/system/RegularFileReader.h"
#include "platform/system/SaveFile.h"

namespace storage {

namespace {

// A dictionary is a few kilobytes; the bytes of a longer file are not kept.
constexpr std::size_t kLongestKnownFile = std::size_t{1} << 20;

// The longest word the add rule lets in: alone in an image of 4094 bytes, 2040 code units.
constexpr std::size_t kLongestWord =
    (t9::kImageBytes - 2 - t9::kHeaderBytes - t9::entryBytes(0)) / 2;
// No dictionary is longer: its header counts at most 65535 words, and none is longer than
// that (267,644,950 bytes). A longer file is refused before it is read.
constexpr std::uint64_t kLargestDictionary =
    t9::kHeaderBytes + std::uint64_t{0xFFFF} * t9::entryBytes(kLongestWord);
static_assert(kLargestDictionary == 267'644'950);

// The coarsest clock of a file system that Quillix may save to (FAT's two seconds): a file
// written again within that time of its last stamp may show the same modification time.
constexpr std::chrono::seconds kCoarsestTick{2};

// Whether a change after the stamp was taken must have changed its times.
bool settled(const FileVersion& known) {
  const std::chrono::nanoseconds latest(std::max(known.stamp->modified, known.stamp->changed));
  return known.taken.time_since_epoch() - latest > kCoarsestTick;
}

using Content = std::optional<std::vector<std::uint8_t>>;

// The file's content now; nothing where it cannot be read but the system tells of no change.
FileResult<Content> currentContent(const FileVersion& known, const platform::FileStamp& now) {
  platform::RegularFileReader file(known.path, std::numeric_limits<std::size_t>::max());
  Content content;
  try {
    content = file.wholeContent();
  } catch (const std::bad_alloc&) {
    return fileFailure(
        FileAction::kSave, known.path,
        platform::ownFailure("There is not enough memory to keep a copy of the version on disk."));
  }
  if (content || known.stamp == now) return content;
  return fileFailure(
      FileAction::kSave, known.path,
      file.openFailure().value_or(file.readFailure().value_or(platform::FailureReason{})));
}

bool tooLongForADictionary(const platform::RegularFileReader& file) {
  return file.stamp() && file.stamp()->size > kLargestDictionary;
}

}  // namespace

FileVersion noFileAt(const std::filesystem::path& path) {
  return {path, std::nullopt, std::chrono::system_clock::now(), std::nullopt};
}

FileResult<Content> otherVersion(FileVersion& known) {
  if (known.path.empty()) return Content();
  const auto taken = std::chrono::system_clock::now();
  const std::optional<platform::FileStamp> now = platform::stampOf(known.path);
  if (!now) return Content();  // nothing there to lose
  if (known.stamp == now && settled(known)) return Content();
  FileResult<Content> content = currentContent(known, *now);
  if (!content || !*content) return content;
  const bool other = known.bytes != *content;
  known = {known.path, now, taken, *content};
  if (!other) return Content();
  return content;
}

FileResult<FileVersion> readDictionaryFile(const std::filesystem::path& path,
                                           t9::DictionaryHeader& header, t9::WordList& words) {
  const auto taken = std::chrono::system_clock::now();
  platform::RegularFileReader file(path, kLongestKnownFile);
  if (file.openFailure()) return fileFailure(FileAction::kOpen, path, *file.openFailure());
  if (tooLongForADictionary(file)) {
    return fileFailure(FileAction::kOpen, path, platform::ownFailure("It is not a T9 dictionary."));
  }
  std::istream in(&file);
  try {
    t9::DictionaryHeader readHeader = header;
    t9::WordList readWords;
    t9::loadDictionary(in, readHeader, readWords);
    // Only the end of the file means a file cut short; an error loses nothing already held.
    if (file.readFailure()) return fileFailure(FileAction::kRead, path, *file.readFailure());
    FileVersion read{path, file.stamp(), taken, file.wholeContent()};
    header = readHeader;
    words = std::move(readWords);
    return read;
  } catch (const std::bad_alloc&) {
    return notEnoughMemoryError(path);
  }
}

FileResult<FileVersion> writeDictionaryFile(const std::filesystem::path& path,
                                            const t9::DictionaryHeader& header,
                                            const t9::WordList& words,
                                            const platform::LastLook& lastLook) {
  std::vector<std::uint8_t> image = t9::encodeImage(header, words);
  if (const auto failure = platform::saveFileContents(path, image, lastLook))
    return fileFailure(FileAction::kSave, path, platform::ownFailure(*failure));
  const auto taken = std::chrono::system_clock::now();
  return FileVersion{path, platform::stampOf(path), taken, std::move(image)};
}

FileError notEnoughMemoryError(const std::filesystem::path& path) {
  return fileFailure(FileAction::kLoad, path,
                     platform::ownFailure("There is not enough memory to hold its words."));
}

}  // namespace storage
