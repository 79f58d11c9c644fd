#pragma once

// The phone's files as the transfer steps use them, through the device library.

#include <QByteArray>
#include <cstdint>
#include <memory>
#include <string>

#include "rapi.h"

namespace phone {

// Closes a file handle when it goes out of scope, unless closed before.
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

enum class ReadResult { Read, Missing, Failed };
// The whole of an existing phone file; Missing when the phone has no file of that name.
ReadResult ReadWholeFile(const std::u16string& path, QByteArray& bytes);

enum class SendResult { Sent, NotCreated, NotWritten };
// Creates the phone file, or empties the one there, and writes the image into it.
SendResult WriteFile(const std::u16string& path, const QByteArray& image);

// Puts a complete image in place of the dictionary in `folder`: written under a name of this
// process's own beside it, then moved over the old file, which moves back if that fails. The
// old file stays byte for byte unless the new one is wholly in place.
SendResult ReplaceDictionary(const std::u16string& folder, const QByteArray& image,
                             bool hadDictionary);

// True when the device library offers the moves and deletes that ReplaceDictionary needs.
bool CanReplaceFiles();

}  // namespace phone
