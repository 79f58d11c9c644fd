// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/DictionaryStorage.h"

#include <algorithm>
#include <istream>
#include <limits>
#include <new>
#include <utility>

#include "core/DictionaryFile.h"
#include "core/WordRules.h"
#include "platform/system/ReadFile.h"
#include "platform/system/SaveFile.h"

namespace storage {

namespace {

// A dictionary is a few kilobytes; the bytes of a longer file are not kept.
constexpr std::size_t kLongestKnownFile = std::size_t{1} << 20;

// The longest word the add rule lets in: alone in an image of 4094 bytes, 2040 code units.
constexpr std::size_t kLongestWord =
    (t9::kImageBytes - 2 - t9::kHeaderBytes - t9::EntryBytes(0)) / 2;
// No dictionary is longer: its header counts at most 65535 words, and none is longer than
// that (267,644,950 bytes). A longer file is refused before it is read.
constexpr std::uint64_t kLargestDictionary =
    t9::kHeaderBytes + std::uint64_t{0xFFFF} * t9::EntryBytes(kLongestWord);
static_assert(kLargestDictionary == 267'644'950);

// The coarsest clock of a file system that Quillix may save to (FAT's two seconds): a file
// written again within that time of its last stamp may show the same modification time.
constexpr std::chrono::seconds kCoarsestTick{2};

// Whether a change after the stamp was taken must have changed its times.
bool Settled(const FileVersion& known) {
  const std::chrono::nanoseconds latest(std::max(known.stamp->modified, known.stamp->changed));
  return known.taken.time_since_epoch() - latest > kCoarsestTick;
}

using Content = std::optional<std::vector<std::uint8_t>>;

// The file's content now; nothing where it cannot be read but the system tells of no change.
FileResult<Content> CurrentContent(const FileVersion& known, const platform::FileStamp& now) {
  platform::RegularFileReader file(known.path, std::numeric_limits<std::size_t>::max());
  Content content;
  try {
    content = file.WholeContent();
  } catch (const std::bad_alloc&) {
    return FileFailure(
        FileAction::Save, known.path,
        platform::OwnFailure("There is not enough memory to keep a copy of the version on disk."));
  }
  if (content || known.stamp == now) return content;
  return FileFailure(
      FileAction::Save, known.path,
      file.OpenFailure().value_or(file.ReadFailure().value_or(platform::FailureReason{})));
}

bool TooLongForADictionary(const platform::RegularFileReader& file) {
  return file.Stamp() && file.Stamp()->size > kLargestDictionary;
}

}  // namespace

FileVersion NoFileAt(const std::filesystem::path& path) {
  return {path, std::nullopt, std::chrono::system_clock::now(), std::nullopt};
}

FileResult<Content> OtherVersion(FileVersion& known) {
  if (known.path.empty()) return Content();
  const auto taken = std::chrono::system_clock::now();
  const std::optional<platform::FileStamp> now = platform::StampOf(known.path);
  if (!now) return Content();  // nothing there to lose
  if (known.stamp == now && Settled(known)) return Content();
  FileResult<Content> content = CurrentContent(known, *now);
  if (!content || !*content) return content;
  const bool other = known.bytes != *content;
  known = {known.path, now, taken, *content};
  if (!other) return Content();
  return content;
}

FileResult<FileVersion> ReadDictionaryFile(const std::filesystem::path& path,
                                           t9::DictionaryHeader& header, t9::WordList& words) {
  const auto taken = std::chrono::system_clock::now();
  platform::RegularFileReader file(path, kLongestKnownFile);
  if (file.OpenFailure()) return FileFailure(FileAction::Open, path, *file.OpenFailure());
  if (TooLongForADictionary(file)) {
    return FileFailure(FileAction::Open, path, platform::OwnFailure("It is not a T9 dictionary."));
  }
  std::istream in(&file);
  try {
    t9::DictionaryHeader readHeader = header;
    t9::WordList readWords;
    t9::LoadDictionary(in, readHeader, readWords);
    // Only the end of the file means a file cut short; an error loses nothing already held.
    if (file.ReadFailure()) return FileFailure(FileAction::Read, path, *file.ReadFailure());
    FileVersion read{path, file.Stamp(), taken, file.WholeContent()};
    header = readHeader;
    words = std::move(readWords);
    return read;
  } catch (const std::bad_alloc&) {
    return NotEnoughMemoryError(path);
  }
}

FileResult<FileVersion> WriteDictionaryFile(const std::filesystem::path& path,
                                            const t9::DictionaryHeader& header,
                                            const t9::WordList& words,
                                            const platform::LastLook& lastLook) {
  std::vector<std::uint8_t> image = t9::EncodeImage(header, words);
  if (const auto failure = platform::SaveFileContents(path, image, lastLook))
    return FileFailure(FileAction::Save, path, platform::OwnFailure(*failure));
  const auto taken = std::chrono::system_clock::now();
  return FileVersion{path, platform::StampOf(path), taken, std::move(image)};
}

FileError NotEnoughMemoryError(const std::filesystem::path& path) {
  return FileFailure(FileAction::Load, path,
                     platform::OwnFailure("There is not enough memory to hold its words."));
}

}  // namespace storage
