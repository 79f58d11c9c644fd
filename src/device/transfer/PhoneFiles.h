// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The phone's files as a transfer uses them, through its link to the phone. Little the
// phone says is believed: a file is read until a read brings no more bytes, a written one is
// read back, and when a move or delete reports failure the phone is looked at instead.

#include <QByteArray>
#include <cstdint>
#include <string>
#include <vector>

#include "device/rapi/Rapi.h"
#include "device/rapi/RapiLink.h"

namespace phone {

// Closes a phone handle when it goes out of scope, unless closed before.
template <std::int32_t (RapiLink::*CloseFile)(HANDLE)>
class ScopedHandle {
 public:
  ScopedHandle(RapiLink& link, HANDLE handle) : link_(link), handle_(handle) {}
  ~ScopedHandle() { close(); }
  ScopedHandle(const ScopedHandle&) = delete;
  ScopedHandle& operator=(const ScopedHandle&) = delete;

  HANDLE get() const { return handle_; }
  bool isOpen() const { return handle_ != platform::kInvalidHandleValue; }
  void close() {
    if (isOpen()) (link_.*CloseFile)(handle_);
    handle_ = platform::kInvalidHandleValue;
  }

 private:
  RapiLink& link_;
  HANDLE handle_;
};

using DeviceFile = ScopedHandle<&RapiLink::ceCloseHandle>;

// The folder of the phone's dictionary, chosen by its system's major version, with its
// trailing separator.
std::u16string dictionaryFolder(RapiLink& link);
inline constexpr char16_t kDictionaryName[] = u"mst9.udb";

// What a read of a whole phone file brought. The size the phone reports is believed in
// nothing: the file is read until a read brings no more bytes, and a size reply that
// disagrees with what arrived makes the read fail (Short: fewer bytes came, Long: more).
// NoBuffer when the size query failed or this computer cannot hold that many bytes.
enum class ReadResult { kRead, kNoBuffer, kFailed, kShort, kLong };
struct WholeRead {
  ReadResult result = ReadResult::kFailed;
  std::uint32_t reported = 0;  // what CeGetFileSize answered
  QByteArray bytes;            // what arrived; the whole file when Read
};
WholeRead readToEnd(RapiLink& link, HANDLE file);

enum class FileResult { kRead, kMissing, kFailed, kNotOpened };
// The whole of an existing phone file; Missing when the phone has no file of that name, and
// Failed also when its size reply disagrees with what arrived. NotOpened when it did not open
// and the library cannot tell why (it has no CeGetLastError).
FileResult readWholeFile(RapiLink& link, const std::u16string& path, QByteArray& bytes);
// Opens an existing phone file for reading, as every read of the dictionary does: nothing
// is ever created by a read.
HANDLE openForReading(RapiLink& link, const std::u16string& path);
bool isMissing(std::uint32_t error);
// The error of a link that dropped, or of a call given up.
bool isLinkLost(std::uint32_t error);

// What the phone says about a name: Unknown when it cannot tell (the link is gone, or the
// library cannot look).
enum class Presence { kPresent, kAbsent, kUnknown };
Presence look(RapiLink& link, const std::u16string& path);

// Moves or deletes a file; true when the phone afterwards holds what was asked for, whatever
// the call reported.
bool moved(RapiLink& link, const std::u16string& from, const std::u16string& to);
bool deleted(RapiLink& link, const std::u16string& path);

// A file that a search found.
struct FoundFile {
  std::u16string name;
  std::uint64_t written = 0;  // the phone's time of its last write
  std::uint64_t size = 0;
};
// The files whose names match `pattern` ("\folder\mst9*"); false when the search failed.
bool findFiles(RapiLink& link, const std::u16string& pattern, std::vector<FoundFile>& found);
bool canSearch();

enum class SendResult { kSent, kNotCreated, kNotWritten, kInterrupted, kUncertain, kDisturbed };
// Creates the phone file, or empties the one there, writes the image into it and reads it
// back: Sent only when the file holds the image byte for byte.
SendResult writeFile(RapiLink& link, const std::u16string& path, const QByteArray& image);

// Puts a complete image in place of the dictionary in `folder`: written under a free name of
// this process's own beside it and read back, then moved over the old file (`held`, null when
// the phone had none), which moves back if that fails. A move that reports failure is
// believed only by reading back what is in place. NotWritten leaves the old file byte for
// byte; Interrupted means the phone could no longer be reached part way, the old dictionary
// still there or aside; Uncertain that the move of the new one into place went unanswered, so
// the phone may hold either; Disturbed that something else changed the folder meanwhile. In
// each the next transfer's repair puts right what was left.
SendResult replaceDictionary(RapiLink& link, const std::u16string& folder, const QByteArray& image,
                             const QByteArray* held);

// True when the device library offers the moves, deletes and look-ups that ReplaceDictionary
// needs.
bool canReplaceFiles();

// The names this program gives its files in the phone's folder while it replaces the
// dictionary: "mst9-<process>.new" and "mst9-<process>.old", with "-<n>" after the process
// number when that name was taken.
bool isReplaceName(const std::u16string& name);
bool isAsideName(const std::u16string& name);  // the ".old" ones, holding a replaced dictionary

}  // namespace phone
