// SPDX-License-Identifier: GPL-3.0-or-later
// Saving on Windows. The new content goes to a fresh file beside the target, which takes the
// target's attributes, owner, group and access list and then replaces it through
// ReplaceFileW (which also keeps its streams and creation time). Where that would lose
// something (a second name, an owner this user may not give) or is refused, the target is
// written in place, its space reserved first and its old bytes put back should a write fail.
// Long paths take the extended form, and the file keeps the name its folder lists.
#include <windows.h>
// after windows.h, which it needs
#include <aclapi.h>

#include <filesystem>
#include <random>
#include <system_error>
#include <vector>

#include "platform/system/SaveFile.h"
#include "platform/system/WindowsPath.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

using Failure = std::optional<std::string>;

std::string reason(DWORD error) { return std::system_category().message(static_cast<int>(error)); }

Failure lastError() { return reason(GetLastError()); }

// A handle closed on every way out.
class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  ~Handle() { close(); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;

  bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return handle_; }
  // Closing the file that was written reports a late write error.
  bool close() {
    const HANDLE handle = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    return handle == INVALID_HANDLE_VALUE || CloseHandle(handle);
  }

 private:
  HANDLE handle_;
};

// The file that `path` finally names, links followed; a name not yet made stays as it is.
fs::path resolved(const fs::path& path) {
  std::error_code error;
  const fs::path target = fs::canonical(path, error);
  return error ? path : target;
}

// What may not be replaced: anything but a regular file, and a file marked read-only, whose
// replacement Windows may allow.
Failure refusedTarget(const fs::path& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return std::nullopt;
  if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE))
    return "It is not a regular file.";
  if (attributes & FILE_ATTRIBUTE_READONLY) return reason(ERROR_ACCESS_DENIED);
  return std::nullopt;
}

// Whether a new file may take this one's place losing nothing: it has one name, and no other
// program holds it open without letting it be replaced.
bool replaceable(const fs::path& path) {
  const Handle file(CreateFileW(path.c_str(), DELETE | FILE_READ_ATTRIBUTES,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  BY_HANDLE_FILE_INFORMATION information{};
  return file.valid() && GetFileInformationByHandle(file.get(), &information) &&
         information.nNumberOfLinks == 1;
}

bool writeAll(HANDLE file, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
    bytes = bytes.subspan(written);
  }
  return true;
}

bool setLength(HANDLE file, std::uint64_t length) {
  LARGE_INTEGER position{};
  position.QuadPart = static_cast<LONGLONG>(length);
  return SetFilePointerEx(file, position, nullptr, FILE_BEGIN) && SetEndOfFile(file);
}

// The whole file from its start, or nothing where it cannot all be read.
std::optional<std::vector<std::uint8_t>> readWhole(HANDLE file) {
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file, &size)) return std::nullopt;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size.QuadPart));
  std::size_t done = 0;
  while (done < bytes.size()) {
    DWORD read = 0;
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
    if (!ReadFile(file, bytes.data() + done, chunk, &read, nullptr)) return std::nullopt;
    if (read == 0) {
      SetLastError(ERROR_HANDLE_EOF);
      return std::nullopt;
    }
    done += read;
  }
  return bytes;
}

// The target itself takes the new bytes. Its space is reserved before anything is
// overwritten, and what was overwritten is put back should a write still fail.
Failure writeInPlace(const fs::path& path, std::span<const std::uint8_t> bytes,
                     const LastLook& lastLook) {
  Handle file(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) return lastError();
  // What could not be put back is never overwritten.
  const std::optional<std::vector<std::uint8_t>> old = readWhole(file.get());
  if (!old) return lastError();
  // Before the space is taken, which may lengthen the file.
  if (Failure stopped = lastLook ? lastLook() : std::nullopt) return stopped;
  if (!setLength(file.get(), std::max(old->size(), bytes.size()))) return lastError();
  LARGE_INTEGER start{};
  if (SetFilePointerEx(file.get(), start, nullptr, FILE_BEGIN) && writeAll(file.get(), bytes) &&
      SetEndOfFile(file.get()) && FlushFileBuffers(file.get()) && file.close())
    return std::nullopt;
  const Failure failure = lastError();
  if (file.valid() && SetFilePointerEx(file.get(), start, nullptr, FILE_BEGIN) &&
      writeAll(file.get(), *old))
    SetEndOfFile(file.get());
  return failure;
}

// A new file beside `target`, named after it with ".quillix-" and six random characters, made
// only where no file has that name yet; the name is shortened to fit the 255 characters of a
// name on Windows' file systems.
struct Temporary {
  fs::path path;
  HANDLE handle = INVALID_HANDLE_VALUE;
};

Temporary createTemporaryBeside(const fs::path& target) {
  static constexpr wchar_t kMark[] = L".quillix-";
  static constexpr wchar_t kLetters[] = L"abcdefghijklmnopqrstuvwxyz0123456789";
  constexpr std::size_t kRandom = 6, kMostName = 255;
  std::wstring stem = target.filename().wstring();
  const std::size_t room = kMostName - (std::size(kMark) - 1) - kRandom;
  if (stem.size() > room) {
    stem.resize(room);
    if (IS_HIGH_SURROGATE(stem.back())) stem.pop_back();
  }
  std::random_device seed;
  std::mt19937 random(seed());
  std::uniform_int_distribution<std::size_t> letter(0, std::size(kLetters) - 2);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::wstring name = stem + kMark;
    for (std::size_t i = 0; i < kRandom; ++i) name += kLetters[letter(random)];
    Temporary made{target.parent_path() / name};
    made.handle = CreateFileW(made.path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (made.handle != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return made;
  }
  return {};
}

// The new file takes what made the old one the user's: its attributes, and its owner, group
// and access list. False where this user may not give them (another owner, say).
bool giveRightsAndAttributes(const fs::path& from, const fs::path& to) {
  const DWORD attributes = GetFileAttributesW(from.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || !SetFileAttributesW(to.c_str(), attributes))
    return false;
  PSID owner = nullptr, group = nullptr;
  PACL access = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  constexpr SECURITY_INFORMATION kParts =
      OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION;
  if (GetNamedSecurityInfoW(from.c_str(), SE_FILE_OBJECT, kParts, &owner, &group, &access, nullptr,
                            &descriptor) != ERROR_SUCCESS)
    return false;
  SECURITY_DESCRIPTOR_CONTROL control = 0;
  DWORD revision = 0;
  GetSecurityDescriptorControl(descriptor, &control, &revision);
  // A list that takes nothing from the folder stays so; one that inherits inherits the same.
  const SECURITY_INFORMATION inheritance = (control & SE_DACL_PROTECTED)
                                               ? PROTECTED_DACL_SECURITY_INFORMATION
                                               : UNPROTECTED_DACL_SECURITY_INFORMATION;
  std::wstring name = to.wstring();
  const bool given = SetNamedSecurityInfoW(name.data(), SE_FILE_OBJECT, kParts | inheritance, owner,
                                           group, access, nullptr) == ERROR_SUCCESS;
  LocalFree(descriptor);
  return given;
}

// Writes and flushes the whole content, and makes sure the file holds all of it.
Failure writeTemporary(Temporary& temporary, std::span<const std::uint8_t> bytes) {
  Handle file(temporary.handle);
  temporary.handle = INVALID_HANDLE_VALUE;
  LARGE_INTEGER size{};
  if (!writeAll(file.get(), bytes) || !FlushFileBuffers(file.get()) ||
      !GetFileSizeEx(file.get(), &size))
    return lastError();
  if (static_cast<std::uint64_t>(size.QuadPart) != bytes.size()) return reason(ERROR_WRITE_FAULT);
  if (!file.close()) return lastError();
  return std::nullopt;
}

std::string utf8(const fs::path& path) {
  const std::u8string text = asUserSees(path).u8string();
  return {text.begin(), text.end()};
}

// The complete new file takes the target's place. Should Windows report a failure, what the
// folder then holds decides: a target that another program has just opened without sharing is
// written in place; one otherwise untouched keeps its name and the new file goes; a target
// already gone is followed by the new file under its name.
Failure replace(const fs::path& target, const fs::path& temporary,
                std::span<const std::uint8_t> bytes, const LastLook& lastLook) {
  if (Failure stopped = lastLook ? lastLook() : std::nullopt) {
    DeleteFileW(temporary.c_str());
    return stopped;
  }
  if (ReplaceFileW(target.c_str(), temporary.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                   nullptr, nullptr))
    return std::nullopt;
  const DWORD error = GetLastError();
  if (GetFileAttributesW(target.c_str()) != INVALID_FILE_ATTRIBUTES) {
    DeleteFileW(temporary.c_str());
    if (error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED ||
        error == ERROR_UNABLE_TO_REMOVE_REPLACED)
      return writeInPlace(target, bytes, lastLook);
    return reason(error);
  }
  if (MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH)) return std::nullopt;
  return reason(GetLastError()) + " The new content is kept in " + utf8(temporary) + ".";
}

// A complete file of the new bytes beside `target`, or why there is none.
Failure writeBeside(const fs::path& target, std::span<const std::uint8_t> bytes,
                    fs::path& written) {
  Temporary temporary = createTemporaryBeside(target);
  if (temporary.handle == INVALID_HANDLE_VALUE) return lastError();
  if (auto failure = writeTemporary(temporary, bytes)) {
    DeleteFileW(temporary.path.c_str());
    return failure;
  }
  written = temporary.path;
  return std::nullopt;
}

// What moving a new file into its name came to: the move's error where it was refused.
struct Moved {
  DWORD refused = 0;
  Failure failure;
};

// A complete file of the new bytes takes a name that nothing has, the move written through
// to the disk before it answers.
Moved moveIntoFreeName(const fs::path& target, std::span<const std::uint8_t> bytes,
                       const LastLook& lastLook) {
  fs::path temporary;
  if (Failure failure = writeBeside(target, bytes, temporary)) return {0, failure};
  if (Failure stopped = lastLook ? lastLook() : std::nullopt) {
    DeleteFileW(temporary.c_str());
    return {0, stopped};
  }
  if (MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH)) return {};
  const DWORD error = GetLastError();
  DeleteFileW(temporary.c_str());
  return {error, reason(error)};
}

Failure saveNewFile(const fs::path& target, std::span<const std::uint8_t> bytes,
                    const LastLook& lastLook) {
  return moveIntoFreeName(target, bytes, lastLook).failure;
}

Failure saveOverFile(const fs::path& target, std::span<const std::uint8_t> bytes,
                     const LastLook& lastLook) {
  if (!replaceable(target)) return writeInPlace(target, bytes, lastLook);
  fs::path temporary;
  // A folder that takes no new file may still hold a file this user may write.
  if (writeBeside(target, bytes, temporary)) return writeInPlace(target, bytes, lastLook);
  if (!giveRightsAndAttributes(target, temporary)) {
    DeleteFileW(temporary.c_str());
    return writeInPlace(target, bytes, lastLook);
  }
  return replace(target, temporary, bytes, lastLook);
}

// The existing target under the name its folder lists, letter case included: Windows finds
// "MST9.UDB" by "mst9.udb", and a replacement under the name as given would respell it.
fs::path speltAsOnDisk(const fs::path& target) {
  WIN32_FIND_DATAW found{};
  const HANDLE search = FindFirstFileW(target.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return target;
  FindClose(search);
  return target.parent_path() / found.cFileName;
}

}  // namespace

std::optional<std::string> saveFileContents(const std::filesystem::path& path,
                                            std::span<const std::uint8_t> bytes,
                                            const LastLook& lastLook) {
  const fs::path target = forFileCalls(resolved(path));
  if (auto refused = refusedTarget(target)) return refused;
  if (GetFileAttributesW(target.c_str()) == INVALID_FILE_ATTRIBUTES)
    return saveNewFile(target, bytes, lastLook);
  return saveOverFile(speltAsOnDisk(target), bytes, lastLook);
}

std::optional<NewFileFailure> writeNewFile(const std::filesystem::path& path,
                                           std::span<const std::uint8_t> bytes) {
  const Moved moved = moveIntoFreeName(forFileCalls(path), bytes, {});
  if (!moved.failure) return std::nullopt;
  return NewFileFailure{moved.refused == ERROR_ALREADY_EXISTS || moved.refused == ERROR_FILE_EXISTS,
                        *moved.failure};
}

// Windows offers no flush of a folder's names of its own: the moves that make them are
// written through. Where a file system takes a flush of the folder's handle, it gets one.
std::optional<std::string> syncFolder(const std::filesystem::path& folder) {
  const Handle handle(CreateFileW(forFileCalls(folder).c_str(), GENERIC_READ | GENERIC_WRITE,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (handle.valid()) FlushFileBuffers(handle.get());
  return std::nullopt;
}

}  // namespace platform
