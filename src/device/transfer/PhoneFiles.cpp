// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/transfer/PhoneFiles.h"

#include <QCoreApplication>
#include <QRegularExpression>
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

using Search = ScopedHandle<&RapiLink::CeFindClose>;

bool IsTaken(std::uint32_t error) {
  return error == kErrorFileExists || error == kErrorAlreadyExists;
}

const QRegularExpression& ReplaceNamePattern() {
  static const QRegularExpression pattern(QStringLiteral("^mst9-\\d+(-\\d+)?\\.(new|old)$"),
                                          QRegularExpression::CaseInsensitiveOption);
  return pattern;
}

// Names of this process's own, so that a name left by an interrupted send of another editor
// is never taken for ours; "-<n>" follows when the plain one is taken.
std::u16string OwnName(int n, const char16_t* suffix) {
  QString name = QStringLiteral("mst9-") + QString::number(QCoreApplication::applicationPid());
  if (n > 1) name += QLatin1Char('-') + QString::number(n);
  return (name + QString::fromUtf16(suffix)).toStdU16String();
}

// A buffer of `size` bytes, not cleared; null when this computer cannot hold it.
std::unique_ptr<char[]> Buffer(std::uint64_t size) {
  if (size != static_cast<std::size_t>(size)) return nullptr;
  try {
    return std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(size));
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

// Doubles the room of a buffer that filled up, keeping what it holds.
bool Grow(std::unique_ptr<char[]>& buffer, std::uint64_t& room) {
  auto larger = Buffer(room * 2);
  if (!larger) return false;
  std::copy_n(buffer.get(), room, larger.get());
  buffer = std::move(larger);
  room *= 2;
  return true;
}

// Reads from the file's position until `image.size()` bytes arrived or a read brings none,
// and compares: a write may report bytes it never sent.
bool ReadsBack(RapiLink& link, HANDLE file, const QByteArray& image) {
  // One byte more than the image, so that a single read also shows anything beyond it.
  QByteArray back(image.size() + 1, Qt::Uninitialized);
  const auto room = static_cast<std::uint32_t>(back.size());
  std::uint32_t used = 0;
  while (used < room - 1) {
    std::uint32_t got = 0;
    if (!link.CeReadFile(file, back.data() + used, room - used, &got)) return false;
    got = std::min(got, room - used);
    if (got == 0) break;
    used += got;
  }
  back.truncate(used);
  return back == image;
}

// True when the phone file holds exactly `bytes`. A file the phone says is not there is not
// opened.
bool Holds(RapiLink& link, const std::u16string& path, const QByteArray& bytes) {
  if (Look(link, path) == Presence::Absent) return false;
  const DeviceFile file(link, OpenForReading(link, path));
  return file.IsOpen() && ReadsBack(link, file.Get(), bytes);
}

// Where the library can move a handle's position, a new file is read back on the handle it
// was written through; elsewhere it is opened again.
bool CanSeek() { return RapiOffers("CeSetFilePointer"); }

HANDLE CreateForWriting(RapiLink& link, const std::u16string& path, std::uint32_t disposition) {
  const std::uint32_t access =
      CanSeek() ? platform::GenericRead | platform::GenericWrite : platform::GenericWrite;
  return link.CeCreateFile(path.c_str(), access, platform::FileShareRead, disposition,
                           platform::FileAttributeNormal);
}

SendResult WriteAndReadBack(RapiLink& link, DeviceFile& file, const std::u16string& path,
                            const QByteArray& image) {
  const auto size = static_cast<std::uint32_t>(image.size());
  std::uint32_t written = 0;
  if (!link.CeWriteFile(file.Get(), image.constData(), size, &written) || written != size)
    return SendResult::NotWritten;
  if (CanSeek()) {
    const bool back = link.CeSetFilePointer(file.Get(), 0, kFileBegin) != kSetPointerFailed &&
                      ReadsBack(link, file.Get(), image);
    return back ? SendResult::Sent : SendResult::NotWritten;
  }
  file.Close();
  return Holds(link, path, image) ? SendResult::Sent : SendResult::NotWritten;
}

// Writes the image under the first free name of ours: creating it new refuses a taken name
// in the same call. `fresh` is the name it went to.
SendResult WriteFresh(RapiLink& link, const std::u16string& folder, const QByteArray& image,
                      std::u16string& fresh) {
  for (int n = 1; n <= kNamesTried; ++n) {
    fresh = folder + OwnName(n, u".new");
    DeviceFile file(link, CreateForWriting(link, fresh, platform::CreateNew));
    if (file.IsOpen()) return WriteAndReadBack(link, file, fresh, image);
    if (!IsTaken(link.CeGetLastError())) break;
  }
  fresh.clear();
  return SendResult::NotCreated;
}

// Moves the dictionary aside under the first free name of ours; false when it is not there.
bool MoveAside(RapiLink& link, const std::u16string& folder, const QByteArray& held,
               std::u16string& aside) {
  const std::u16string target = folder + kDictionaryName;
  for (int n = 1; n <= kNamesTried; ++n) {
    aside = folder + OwnName(n, u".old");
    if (link.CeMoveFile(target.c_str(), aside.c_str())) return true;
    if (!IsTaken(link.CeGetLastError())) return Holds(link, aside, held);
  }
  return false;
}

// Moves the new image over the dictionary, keeping the old one aside until it is in place.
SendResult PutInPlace(RapiLink& link, const std::u16string& folder, const std::u16string& fresh,
                      const QByteArray& image, const QByteArray* held) {
  const std::u16string target = folder + kDictionaryName;
  std::u16string aside;
  if (held && !MoveAside(link, folder, *held, aside)) {
    // Still in place: nothing was changed. Nowhere to be seen: the link went.
    return Look(link, target) == Presence::Present ? SendResult::NotWritten
                                                   : SendResult::Interrupted;
  }
  if (link.CeMoveFile(fresh.c_str(), target.c_str()) || Holds(link, target, image)) {
    if (held) Deleted(link, aside);  // one left behind is cleared by the next repair
    return SendResult::Sent;
  }
  // A phone that no longer answers may have moved it in after all; the repair decides then.
  if (Look(link, fresh) == Presence::Unknown) return SendResult::Uncertain;
  if (!held || link.CeMoveFile(aside.c_str(), target.c_str()) || Holds(link, target, *held))
    return SendResult::NotWritten;
  return Look(link, target) == Presence::Unknown ? SendResult::Interrupted : SendResult::Disturbed;
}

}  // namespace

std::u16string DictionaryFolder(RapiLink& link) {
  // A failed query leaves the record cleared, which selects the older folder.
  TCeOsVersionInfo version;
  link.CeGetVersionEx(&version);
  return version.majorVersion == kMajorVersionStorage ? u"\\Storage\\Application Data\\System\\"
                                                      : u"\\IPSM\\Application Data\\System\\";
}

bool IsMissing(std::uint32_t error) {
  return error == kErrorFileNotFound || error == kErrorPathNotFound;
}

bool IsLinkLost(std::uint32_t error) { return error == kErrorDeviceNotConnected; }

HANDLE OpenForReading(RapiLink& link, const std::u16string& path) {
  return link.CeCreateFile(path.c_str(), platform::GenericRead, platform::FileShareRead,
                           platform::OpenExisting, 0);
}

WholeRead ReadToEnd(RapiLink& link, HANDLE file) {
  WholeRead read;
  read.reported = link.CeGetFileSize(file);
  if (read.reported == kSizeQueryFailed) {
    read.result = ReadResult::NoBuffer;
    return read;
  }
  // Without the size query the fallback size is only room enough: what arrives is the file.
  const bool sizeKnown = RapiOffers("CeGetFileSize");
  std::uint64_t room = std::uint64_t{read.reported} + kProbeBytes;
  auto buffer = Buffer(room);
  std::uint64_t used = 0;
  for (;;) {
    if (!buffer || (used == room && !Grow(buffer, room))) {
      read.result = ReadResult::NoBuffer;
      return read;
    }
    // Up to the reported size first, so that a true reply ends with one read that brings none.
    const std::uint64_t left = (used < read.reported ? read.reported : room) - used;
    const auto want = static_cast<std::uint32_t>(std::min<std::uint64_t>(left, 0xFFFFFFFF));
    std::uint32_t got = 0;
    if (!link.CeReadFile(file, buffer.get() + used, want, &got)) return read;
    // The library's count is not trusted beyond the buffer it was given.
    got = std::min(got, want);
    if (got == 0) break;
    used += got;
    if (sizeKnown && used > read.reported) {
      read.result = ReadResult::Long;
      return read;
    }
  }
  read.bytes = QByteArray(buffer.get(), static_cast<qsizetype>(used));
  read.result = sizeKnown && used < read.reported ? ReadResult::Short : ReadResult::Read;
  return read;
}

FileResult ReadWholeFile(RapiLink& link, const std::u16string& path, QByteArray& bytes) {
  const DeviceFile file(link, OpenForReading(link, path));
  if (!file.IsOpen()) {
    if (!RapiOffers("CeGetLastError")) return FileResult::NotOpened;
    return IsMissing(link.CeGetLastError()) ? FileResult::Missing : FileResult::Failed;
  }
  WholeRead read = ReadToEnd(link, file.Get());
  if (read.result != ReadResult::Read) return FileResult::Failed;
  bytes = std::move(read.bytes);
  return FileResult::Read;
}

Presence Look(RapiLink& link, const std::u16string& path) {
  // Without the call, a stale error number would be read as an answer.
  if (!RapiOffers("CeGetFileAttributes")) return Presence::Unknown;
  if (link.CeGetFileAttributes(path.c_str()) != kNoAttributes) return Presence::Present;
  return IsMissing(link.CeGetLastError()) ? Presence::Absent : Presence::Unknown;
}

bool Moved(RapiLink& link, const std::u16string& from, const std::u16string& to) {
  if (link.CeMoveFile(from.c_str(), to.c_str())) return true;
  return Look(link, to) == Presence::Present && Look(link, from) == Presence::Absent;
}

bool Deleted(RapiLink& link, const std::u16string& path) {
  return link.CeDeleteFile(path.c_str()) || Look(link, path) == Presence::Absent;
}

// A search's end is told by CeGetLastError alone, so a library without it cannot search.
bool CanSearch() {
  return RapiOffers("CeFindFirstFile") && RapiOffers("CeFindNextFile") &&
         RapiOffers("CeFindClose") && RapiOffers("CeGetLastError");
}

bool FindFiles(RapiLink& link, const std::u16string& pattern, std::vector<FoundFile>& found) {
  found.clear();
  TCeFindData data;
  Search search(link, link.CeFindFirstFile(pattern.c_str(), &data));
  if (!search.IsOpen()) {
    // Devices differ in how they say that nothing matched.
    const std::uint32_t error = link.CeGetLastError();
    return IsMissing(error) || error == kErrorNoMoreFiles;
  }
  do {
    const char16_t* const begin = data.fileName;
    const char16_t* end = std::find(begin, begin + std::size(data.fileName), u'\0');
    found.push_back({std::u16string(begin, end),
                     std::uint64_t{data.lastWriteTime[1]} << 32 | data.lastWriteTime[0],
                     std::uint64_t{data.sizeHigh} << 32 | data.sizeLow});
  } while (link.CeFindNextFile(search.Get(), &data));
  return link.CeGetLastError() == kErrorNoMoreFiles;
}

SendResult WriteFile(RapiLink& link, const std::u16string& path, const QByteArray& image) {
  DeviceFile file(link, CreateForWriting(link, path, platform::CreateAlways));
  if (!file.IsOpen()) return SendResult::NotCreated;
  return WriteAndReadBack(link, file, path, image);
}

SendResult ReplaceDictionary(RapiLink& link, const std::u16string& folder, const QByteArray& image,
                             const QByteArray* held) {
  std::u16string fresh;
  SendResult result = WriteFresh(link, folder, image, fresh);
  if (result == SendResult::NotCreated) return result;
  if (result == SendResult::Sent) result = PutInPlace(link, folder, fresh, image, held);
  if (result != SendResult::Sent) Deleted(link, fresh);
  return result;
}

bool CanReplaceFiles() {
  return RapiOffers("CeMoveFile") && RapiOffers("CeDeleteFile") &&
         RapiOffers("CeGetFileAttributes");
}

bool IsReplaceName(const std::u16string& name) {
  return ReplaceNamePattern().match(QString::fromStdU16String(name)).hasMatch();
}

bool IsAsideName(const std::u16string& name) {
  return IsReplaceName(name) &&
         QString::fromStdU16String(name).endsWith(QStringLiteral(".old"), Qt::CaseInsensitive);
}

}  // namespace phone
