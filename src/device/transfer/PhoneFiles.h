// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The phone's files as the transfer steps use them, through the device library. Nothing a
// move or delete reports is believed when it reports failure: the phone is looked at instead.

#include <QByteArray>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "device/rapi/rapi.h"

namespace phone {

// Closes a handle when it goes out of scope, unless closed before.
template <auto CloseFile>
class ScopedFile {
 public:
  explicit ScopedFile(HANDLE handle) : handle_(handle) {}
  ~ScopedFile() { Close(); }
  ScopedFile(const ScopedFile&) = delete;
  ScopedFile& operator=(const ScopedFile&) = delete;

  HANDLE Get() const { return handle_; }
  bool IsOpen() const { return handle_ != platform::INVALID_HANDLE_VALUE; }
  void Close() {
    if (IsOpen()) CloseFile(handle_);
    handle_ = platform::INVALID_HANDLE_VALUE;
  }

 private:
  HANDLE handle_;
};

using DeviceFile = ScopedFile<&CeCloseHandle>;

// The folder of the phone's dictionary, chosen by its system's major version, with its
// trailing separator.
std::u16string DictionaryFolder();
inline constexpr char16_t kDictionaryName[] = u"mst9.udb";

// A buffer for the whole of a phone file of the size CeGetFileSize reported; null when the
// query failed or this computer cannot hold that many bytes.
std::unique_ptr<std::uint8_t[]> BufferForFileSize(std::uint32_t size);

enum class ReadResult { Read, Failed, Short };
// Reads an open phone file into `buffer` (of `size` bytes) until `size` bytes arrived or a
// read gives none; `read` is the total. At least one read is made, also for 0 bytes. Short
// when fewer than `size` bytes came and `sizeKnown`.
ReadResult ReadAll(HANDLE file, std::uint8_t* buffer, std::uint32_t size, bool sizeKnown,
                   std::uint32_t& read);

enum class FileResult { Read, Missing, Failed };
// The whole of an existing phone file; Missing when the phone has no file of that name, and
// Failed also when fewer bytes arrived than its size.
FileResult ReadWholeFile(const std::u16string& path, QByteArray& bytes);

// What the phone says about a name: Unknown when it cannot tell (the link is gone, or the
// library cannot look).
enum class Presence { Present, Absent, Unknown };
Presence Look(const std::u16string& path);

// Moves or deletes a file; true when the phone afterwards holds what was asked for, whatever
// the call reported.
bool Moved(const std::u16string& from, const std::u16string& to);
bool Deleted(const std::u16string& path);

// A file that a search found.
struct FoundFile {
  std::u16string name;
  std::uint64_t written = 0;  // the phone's time of its last write
  std::uint64_t size = 0;
};
// The files whose names match `pattern` ("\folder\mst9*"); false when the search failed.
bool FindFiles(const std::u16string& pattern, std::vector<FoundFile>& found);
bool CanSearch();

enum class SendResult { Sent, NotCreated, NotWritten, Interrupted };
// Creates the phone file, or empties the one there, and writes the image into it.
SendResult WriteFile(const std::u16string& path, const QByteArray& image);

// Puts a complete image in place of the dictionary in `folder`: written under a free name of
// this process's own beside it, then moved over the old file, which moves back if that fails.
// NotWritten leaves the old file byte for byte; Interrupted means the phone could no longer be
// reached part way, and the next transfer's repair puts right what was left.
SendResult ReplaceDictionary(const std::u16string& folder, const QByteArray& image,
                             bool hadDictionary);

// True when the device library offers the moves, deletes and look-ups that ReplaceDictionary
// needs.
bool CanReplaceFiles();

// The names this program gives its files in the phone's folder while it replaces the
// dictionary: "mst9-<process>.new" and "mst9-<process>.old", with "-<n>" after the process
// number when that name was taken.
bool IsReplaceName(const std::u16string& name);
bool IsAsideName(const std::u16string& name);  // the ".old" ones, holding a replaced dictionary

}  // namespace phone
