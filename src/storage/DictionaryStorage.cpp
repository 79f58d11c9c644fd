// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/DictionaryStorage.h"

#include <algorithm>
#include <istream>
#include <limits>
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

// A dictionary is a few kilobytes; the bytes of a longer file are not kept.
constexpr std::size_t kLongestKnownFile = std::size_t{1} << 20;

// The coarsest clock of a file system that Quillix may save to (FAT's two seconds): a file
// written again within that time of its last stamp may show the same modification time.
constexpr std::chrono::seconds kCoarsestTick{2};

// Whether a change after the stamp was taken must have changed its times.
bool Settled(const FileVersion& known) {
  const std::chrono::nanoseconds latest(std::max(known.stamp->modified, known.stamp->changed));
  return known.taken.time_since_epoch() - latest > kCoarsestTick;
}

// The file's content now; nothing where it cannot be read but the system tells of no change.
std::optional<std::vector<std::uint8_t>> CurrentContent(const FileVersion& known,
                                                        const platform::FileStamp& now) {
  platform::RegularFileReader file(known.path, std::numeric_limits<std::size_t>::max());
  std::optional<std::vector<std::uint8_t>> content;
  try {
    content = file.WholeContent();
  } catch (const std::bad_alloc&) {
    throw FileFailure(FileAction::Save, known.path,
                      "There is not enough memory to keep a copy of the version on disk.");
  }
  if (content || known.stamp == now) return content;
  throw FileFailure(FileAction::Save, known.path,
                    file.OpenFailure().value_or(file.ReadFailure().value_or("")));
}

}  // namespace

FileVersion NoFileAt(const std::filesystem::path& path) {
  return {path, std::nullopt, std::chrono::system_clock::now(), std::nullopt};
}

std::optional<std::vector<std::uint8_t>> OtherVersion(FileVersion& known) {
  if (known.path.empty()) return std::nullopt;
  const auto taken = std::chrono::system_clock::now();
  const std::optional<platform::FileStamp> now = platform::StampOf(known.path);
  if (!now) return std::nullopt;  // nothing there to lose
  if (known.stamp == now && Settled(known)) return std::nullopt;
  std::optional<std::vector<std::uint8_t>> content = CurrentContent(known, *now);
  if (!content) return std::nullopt;
  const bool other = known.bytes != content;
  known = {known.path, now, taken, content};
  if (!other) return std::nullopt;
  return content;
}

FileError FileFailure(FileAction action, const std::filesystem::path& path,
                      const std::string& reason) {
  // The separators are the system's own, whatever spelling the path came in.
  const std::filesystem::path shown = std::filesystem::path(path).make_preferred();
  return FileError(
      std::string("Cannot ") + Verb(action) + " file \"" + shown.string() + "\". " + reason,
      {action, shown, reason});
}

FileVersion ReadDictionaryFile(const std::filesystem::path& path, t9::DictionaryHeader& header,
                               t9::WordList& words) {
  const auto taken = std::chrono::system_clock::now();
  platform::RegularFileReader file(path, kLongestKnownFile);
  if (file.OpenFailure()) throw FileFailure(FileAction::Open, path, *file.OpenFailure());
  std::istream in(&file);
  try {
    t9::DictionaryHeader readHeader = header;
    t9::WordList readWords;
    t9::LoadDictionary(in, readHeader, readWords);
    // Only the end of the file means a file cut short; an error loses nothing already held.
    if (file.ReadFailure()) throw FileFailure(FileAction::Read, path, *file.ReadFailure());
    FileVersion read{path, file.Stamp(), taken, file.WholeContent()};
    header = readHeader;
    words = std::move(readWords);
    return read;
  } catch (const std::bad_alloc&) {
    throw NotEnoughMemoryError(path);
  }
}

FileVersion WriteDictionaryFile(const std::filesystem::path& path,
                                const t9::DictionaryHeader& header, const t9::WordList& words,
                                const platform::LastLook& lastLook) {
  std::vector<std::uint8_t> image = t9::EncodeImage(header, words);
  if (const auto failure = platform::SaveFileContents(path, image, lastLook))
    throw FileFailure(FileAction::Save, path, *failure);
  const auto taken = std::chrono::system_clock::now();
  return {path, platform::StampOf(path), taken, std::move(image)};
}

FileError NotEnoughMemoryError(const std::filesystem::path& path) {
  return FileFailure(FileAction::Load, path, "There is not enough memory to hold its words.");
}

}  // namespace storage
