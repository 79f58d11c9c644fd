// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/transfer/PhoneFiles.h"

#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <memory>
#include <new>

namespace phone {

namespace {

constexpr std::uint32_t kSizeQueryFailed = 0xFFFFFFFF;
constexpr std::uint32_t kNoAttributes = 0xFFFFFFFF;
constexpr std::uint32_t kMajorVersionStorage = 4;
constexpr std::uint32_t kErrorFileNotFound = 2;
constexpr std::uint32_t kErrorPathNotFound = 3;
constexpr std::uint32_t kErrorNoMoreFiles = 18;
constexpr std::uint32_t kErrorDeviceNotConnected = 1167;
constexpr std::uint32_t kErrorFileExists = 80;
constexpr std::uint32_t kErrorAlreadyExists = 183;
constexpr std::uint32_t kFileBegin = 0;
constexpr std::uint32_t kSetPointerFailed = 0xFFFFFFFF;
// Another name is tried when one is taken; a phone that has all of them taken is not written.
constexpr int kNamesTried = 20;
// How much more than the reported size a read asks for, to learn that the file ends there.
constexpr std::size_t kProbeBytes = 4096;

using Search = ScopedHandle<&RapiLink::ceFindClose>;

bool isTaken(std::uint32_t error) {
  return error == kErrorFileExists || error == kErrorAlreadyExists;
}

// Names of this process's own, so that a name left by an interrupted send of another editor
// is never taken for ours; "-<n>" follows when the plain one is taken.
std::u16string ownName(int n, const char16_t* suffix) {
  QString name = QStringLiteral("mst9-") + QString::number(QCoreApplication::applicationPid());
  if (n > 1) name += QLatin1Char('-') + QString::number(n);
  return (name + QString::fromUtf16(suffix)).toStdU16String();
}

// A buffer of `size` bytes, not cleared; null when this computer cannot hold it.
std::unique_ptr<char[]> makeBuffer(std::uint64_t size) {
  if (size != static_cast<std::size_t>(size)) return nullptr;
  try {
    return std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(size));
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

// Doubles the room of a buffer that filled up, keeping what it holds.
bool grow(std::unique_ptr<char[]>& buffer, std::uint64_t& room) {
  auto larger = makeBuffer(room * 2);
  if (!larger) return false;
  std::copy_n(buffer.get(), room, larger.get());
  buffer = std::move(larger);
  room *= 2;
  return true;
}

// Reads from the file's position until `image.size()` bytes arrived or a read brings none,
// and compares: a write may report bytes it never sent.
bool readsBack(RapiLink& link, HANDLE file, const QByteArray& image) {
  // One byte more than the image, so that a single read also shows anything beyond it.
  QByteArray back(image.size() + 1, Qt::Uninitialized);
  const auto room = static_cast<std::uint32_t>(back.size());
  std::uint32_t used = 0;
  while (used < room - 1) {
    std::uint32_t got = 0;
    if (!link.ceReadFile(file, back.data() + used, room - used, &got)) return false;
    got = std::min(got, room - used);
    if (got == 0) break;
    used += got;
  }
  back.truncate(used);
  return back == image;
}

// True when the phone file holds exactly `bytes`. A file the phone says is not there is not
// opened.
bool holds(RapiLink& link, const std::u16string& path, const QByteArray& bytes) {
  if (look(link, path) == Presence::kAbsent) return false;
  const DeviceFile file(link, openForReading(link, path));
  return file.isOpen() && readsBack(link, file.get(), bytes);
}

// Where the library can move a handle's position, a new file is read back on the handle it
// was written through; elsewhere it is opened again.
bool canSeek() { return rapiOffers("CeSetFilePointer"); }

HANDLE createForWriting(RapiLink& link, const std::u16string& path, std::uint32_t disposition) {
  const std::uint32_t access =
      canSeek() ? platform::kGenericRead | platform::kGenericWrite : platform::kGenericWrite;
  return link.ceCreateFile(path.c_str(), access, platform::kFileShareRead, disposition,
                           platform::kFileAttributeNormal);
}

SendResult writeAndReadBack(RapiLink& link, DeviceFile& file, const std::u16string& path,
                            const QByteArray& image) {
  const auto size = static_cast<std::uint32_t>(image.size());
  std::uint32_t written = 0;
  if (!link.ceWriteFile(file.get(), image.constData(), size, &written) || written != size)
    return SendResult::kNotWritten;
  if (canSeek()) {
    const bool back = link.ceSetFilePointer(file.get(), 0, kFileBegin) != kSetPointerFailed &&
                      readsBack(link, file.get(), image);
    return back ? SendResult::kSent : SendResult::kNotWritten;
  }
  file.close();
  return holds(link, path, image) ? SendResult::kSent : SendResult::kNotWritten;
}

// Writes the image under the first free name of ours: creating it new refuses a taken name
// in the same call. `fresh` is the name it went to.
SendResult writeFresh(RapiLink& link, const std::u16string& folder, const QByteArray& image,
                      std::u16string& fresh) {
  for (int n = 1; n <= kNamesTried; ++n) {
    fresh = folder + ownName(n, u".new");
    DeviceFile file(link, createForWriting(link, fresh, platform::kCreateNew));
    if (file.isOpen()) return writeAndReadBack(link, file, fresh, image);
    if (!isTaken(link.ceGetLastError())) break;
  }
  fresh.clear();
  return SendResult::kNotCreated;
}

// Moves the dictionary aside under the first free name of ours; false when it is not there.
bool moveAside(RapiLink& link, const std::u16string& folder, const QByteArray& held,
               std::u16string& aside) {
  const std::u16string target = folder + kDictionaryName;
  for (int n = 1; n <= kNamesTried; ++n) {
    aside = folder + ownName(n, u".old");
    if (link.ceMoveFile(target.c_str(), aside.c_str())) return true;
    if (!isTaken(link.ceGetLastError())) return holds(link, aside, held);
  }
  return false;
}

// Moves the new image over the dictionary, keeping the old one aside until it is in place.
SendResult putInPlace(RapiLink& link, const std::u16string& folder, const std::u16string& fresh,
                      const QByteArray& image, const QByteArray* held) {
  const std::u16string target = folder + kDictionaryName;
  std::u16string aside;
  if (held && !moveAside(link, folder, *held, aside)) {
    // Still in place: nothing was changed. Nowhere to be seen: the link went.
    return look(link, target) == Presence::kPresent ? SendResult::kNotWritten
                                                    : SendResult::kInterrupted;
  }
  if (link.ceMoveFile(fresh.c_str(), target.c_str()) || holds(link, target, image)) {
    if (held) deleted(link, aside);  // one left behind is cleared by the next repair
    return SendResult::kSent;
  }
  // A phone that no longer answers may have moved it in after all; the repair decides then.
  if (look(link, fresh) == Presence::kUnknown) return SendResult::kUncertain;
  if (!held || link.ceMoveFile(aside.c_str(), target.c_str()) || holds(link, target, *held))
    return SendResult::kNotWritten;
  return look(link, target) == Presence::kUnknown ? SendResult::kInterrupted
                                                  : SendResult::kDisturbed;
}

}  // namespace

std::u16string dictionaryFolder(RapiLink& link) {
  // A failed query leaves the record cleared, which selects the older folder.
  CeOsVersionInfo version;
  link.ceGetVersionEx(&version);
  return version.majorVersion == kMajorVersionStorage ? u"\\Storage\\Application Data\\System\\"
                                                      : u"\\IPSM\\Application Data\\System\\";
}

bool isMissing(std::uint32_t error) {
  return error == kErrorFileNotFound || error == kErrorPathNotFound;
}

bool isLinkLost(std::uint32_t error) { return error == kErrorDeviceNotConnected; }

HANDLE openForReading(RapiLink& link, const std::u16string& path) {
  return link.ceCreateFile(path.c_str(), platform::kGenericRead, platform::kFileShareRead,
                           platform::kOpenExisting, 0);
}

WholeRead readToEnd(RapiLink& link, HANDLE file) {
  WholeRead read;
  read.reported = link.ceGetFileSize(file);
  if (read.reported == kSizeQueryFailed) {
    read.result = ReadResult::kNoBuffer;
    return read;
  }
  // Without the size query the fallback size is only room enough: what arrives is the file.
  const bool sizeKnown = rapiOffers("CeGetFileSize");
  std::uint64_t room = std::uint64_t{read.reported} + kProbeBytes;
  auto buffer = makeBuffer(room);
  std::uint64_t used = 0;
  for (;;) {
    if (!buffer || (used == room && !grow(buffer, room))) {
      read.result = ReadResult::kNoBuffer;
      return read;
    }
    // Up to the reported size first, so that a true reply ends with one read that brings none.
    const std::uint64_t left = (used < read.reported ? read.reported : room) - used;
    const auto want = static_cast<std::uint32_t>(std::min<std::uint64_t>(left, 0xFFFFFFFF));
    std::uint32_t got = 0;
    if (!link.ceReadFile(file, buffer.get() + used, want, &got)) return read;
    // The library's count is not trusted beyond the buffer it was given.
    got = std::min(got, want);
    if (got == 0) break;
    used += got;
    if (sizeKnown && used > read.reported) {
      read.result = ReadResult::kLong;
      return read;
    }
  }
  read.bytes = QByteArray(buffer.get(), static_cast<qsizetype>(used));
  read.result = sizeKnown && used < read.reported ? ReadResult::kShort : ReadResult::kRead;
  return read;
}

FileResult readWholeFile(RapiLink& link, const std::u16string& path, QByteArray& bytes) {
  const DeviceFile file(link, openForReading(link, path));
  if (!file.isOpen()) {
    if (!rapiOffers("CeGetLastError")) return FileResult::kNotOpened;
    return isMissing(link.ceGetLastError()) ? FileResult::kMissing : FileResult::kFailed;
  }
  WholeRead read = readToEnd(link, file.get());
  if (read.result != ReadResult::kRead) return FileResult::kFailed;
  bytes = std::move(read.bytes);
  return FileResult::kRead;
}

Presence look(RapiLink& link, const std::u16string& path) {
  // Without the call, a stale error number would be read as an answer.
  if (!rapiOffers("CeGetFileAttributes")) return Presence::kUnknown;
  if (link.ceGetFileAttributes(path.c_str()) != kNoAttributes) return Presence::kPresent;
  return isMissing(link.ceGetLastError()) ? Presence::kAbsent : Presence::kUnknown;
}

bool moved(RapiLink& link, const std::u16string& from, const std::u16string& to) {
  if (link.ceMoveFile(from.c_str(), to.c_str())) return true;
  return look(link, to) == Presence::kPresent && look(link, from) == Presence::kAbsent;
}

bool deleted(RapiLink& link, const std::u16string& path) {
  return link.ceDeleteFile(path.c_str()) || look(link, path) == Presence::kAbsent;
}

// A search's end is told by CeGetLastError alone, so a library without it cannot search.
bool canSearch() {
  return rapiOffers("CeFindFirstFile") && rapiOffers("CeFindNextFile") &&
         rapiOffers("CeFindClose") && rapiOffers("CeGetLastError");
}

bool findFiles(RapiLink& link, const std::u16string& pattern, std::vector<FoundFile>& found) {
  found.clear();
  CeFindData data;
  Search search(link, link.ceFindFirstFile(pattern.c_str(), &data));
  if (!search.isOpen()) {
    // Devices differ in how they say that nothing matched.
    const std::uint32_t error = link.ceGetLastError();
    return isMissing(error) || error == kErrorNoMoreFiles;
  }
  do {
    const char16_t* const begin = data.fileName;
    const char16_t* end = std::find(begin, begin + std::size(data.fileName), u'\0');
    found.push_back({std::u16string(begin, end),
                     std::uint64_t{data.lastWriteTime[1]} << 32 | data.lastWriteTime[0],
                     std::uint64_t{data.sizeHigh} << 32 | data.sizeLow});
  } while (link.ceFindNextFile(search.get(), &data));
  return link.ceGetLastError() == kErrorNoMoreFiles;
}

SendResult writeFile(RapiLink& link, const std::u16string& path, const QByteArray& image) {
  DeviceFile file(link, createForWriting(link, path, platform::kCreateAlways));
  if (!file.isOpen()) return SendResult::kNotCreated;
  return writeAndReadBack(link, file, path, image);
}

SendResult replaceDictionary(RapiLink& link, const std::u16string& folder, const QByteArray& image,
                             const QByteArray* held) {
  std::u16string fresh;
  SendResult result = writeFresh(link, folder, image, fresh);
  if (result == SendResult::kNotCreated) return result;
  if (result == SendResult::kSent) result = putInPlace(link, folder, fresh, image, held);
  if (result != SendResult::kSent) deleted(link, fresh);
  return result;
}

bool canReplaceFiles() {
  return rapiOffers("CeMoveFile") && rapiOffers("CeDeleteFile") &&
         rapiOffers("CeGetFileAttributes");
}

// "mst9-<digits>[-<digits>].new" or ".old", in any letter case. Matched by hand: this runs on
// the transfer's thread, where Qt's regular expressions would leave a per-thread stack behind
// that MinGW's thread library cannot always release, which hangs the program's exit.
bool isReplaceName(const std::u16string& name) {
  const QString lower = QString::fromStdU16String(name).toLower();
  const QString prefix = QStringLiteral("mst9-");
  if (!lower.startsWith(prefix) ||
      !(lower.endsWith(QStringLiteral(".new")) || lower.endsWith(QStringLiteral(".old"))))
    return false;
  const QStringList numbers =
      lower.mid(prefix.size(), lower.size() - prefix.size() - 4).split(QLatin1Char('-'));
  return numbers.size() <= 2 && std::all_of(numbers.begin(), numbers.end(), [](const QString& n) {
           return !n.isEmpty() && std::all_of(n.begin(), n.end(), [](QChar c) {
             return c >= QLatin1Char('0') && c <= QLatin1Char('9');
           });
         });
}

bool isAsideName(const std::u16string& name) {
  return isReplaceName(name) &&
         QString::fromStdU16String(name).endsWith(QStringLiteral(".old"), Qt::CaseInsensitive);
}

}  // namespace phone
