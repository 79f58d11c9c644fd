// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/transfer/PhoneFiles.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <new>

namespace phone {

namespace {

constexpr std::uint32_t kSizeQueryFailed = 0xFFFFFFFF;
constexpr std::uint32_t kNoAttributes = 0xFFFFFFFF;
constexpr std::uint32_t kMajorVersionStorage = 4;
constexpr std::uint32_t kErrorFileNotFound = 2;
constexpr std::uint32_t kErrorPathNotFound = 3;
constexpr std::uint32_t kErrorNoMoreFiles = 18;
// Another name is tried when one is taken; a phone that has all of them taken is not written.
constexpr int kNamesTried = 20;

using Search = ScopedFile<&CeFindClose>;

bool IsMissingError(std::uint32_t error) {
  return error == kErrorFileNotFound || error == kErrorPathNotFound;
}

const QRegularExpression& ReplaceNamePattern() {
  static const QRegularExpression pattern(QStringLiteral("^mst9-\\d+(-\\d+)?\\.(new|old)$"),
                                          QRegularExpression::CaseInsensitiveOption);
  return pattern;
}

// Two editors may send to one phone at once, so each writes under names of its own; a name
// left by an interrupted send is not reused.
std::u16string FreeName(const std::u16string& folder, const char16_t* suffix) {
  const std::u16string process =
      u"mst9-" + QString::number(QCoreApplication::applicationPid()).toStdU16String();
  for (int n = 1; n <= kNamesTried; ++n) {
    const std::u16string name =
        process + (n == 1 ? u"" : QStringLiteral("-%1").arg(n).toStdU16String()) + suffix;
    if (Look(folder + name) == Presence::Absent) return name;
  }
  return {};
}

// Moves the new image over the dictionary, keeping the old one aside until it is in place.
SendResult PutInPlace(const std::u16string& fresh, const std::u16string& target,
                      const std::u16string& aside, bool hadDictionary) {
  if (hadDictionary && !Moved(target, aside)) {
    // Still in place: nothing was changed. Nowhere to be seen: the link went.
    return Look(target) == Presence::Present ? SendResult::NotWritten : SendResult::Interrupted;
  }
  if (Moved(fresh, target)) {
    if (hadDictionary) Deleted(aside);  // one left behind is cleared by the next repair
    return SendResult::Sent;
  }
  // Only a new file still in its own place was surely not moved in.
  if (Look(fresh) != Presence::Present) return SendResult::Interrupted;
  if (!hadDictionary || Moved(aside, target)) return SendResult::NotWritten;
  return SendResult::Interrupted;
}

}  // namespace

std::u16string DictionaryFolder() {
  // A failed query leaves the record cleared, which selects the older folder.
  TCeOsVersionInfo version;
  CeGetVersionEx(&version);
  return version.majorVersion == kMajorVersionStorage ? u"\\Storage\\Application Data\\System\\"
                                                      : u"\\IPSM\\Application Data\\System\\";
}

std::unique_ptr<std::uint8_t[]> BufferForFileSize(std::uint32_t size) {
  if (size == kSizeQueryFailed) return nullptr;
  try {
    return std::make_unique_for_overwrite<std::uint8_t[]>(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

ReadResult ReadAll(HANDLE file, std::uint8_t* buffer, std::uint32_t size, bool sizeKnown,
                   std::uint32_t& read) {
  read = 0;
  do {
    std::uint32_t got = 0;
    if (!CeReadFile(file, buffer + read, size - read, &got, nullptr)) return ReadResult::Failed;
    // The library's count is not trusted beyond the buffer it was given.
    got = std::min(got, size - read);
    if (got == 0) break;
    read += got;
  } while (read < size);
  return read < size && sizeKnown ? ReadResult::Short : ReadResult::Read;
}

FileResult ReadWholeFile(const std::u16string& path, QByteArray& bytes) {
  DeviceFile file(CeCreateFile(path.c_str(), platform::GenericRead, platform::FileShareRead,
                               nullptr, platform::OpenExisting, 0, nullptr));
  if (!file.IsOpen()) {
    return IsMissingError(CeGetLastError()) ? FileResult::Missing : FileResult::Failed;
  }
  const std::uint32_t size = CeGetFileSize(file.Get(), nullptr);
  const auto buffer = BufferForFileSize(size);
  std::uint32_t read = 0;
  if (!buffer || ReadAll(file.Get(), buffer.get(), size, RapiOffers("CeGetFileSize"), read) !=
                     ReadResult::Read) {
    return FileResult::Failed;
  }
  bytes = QByteArray(reinterpret_cast<const char*>(buffer.get()), static_cast<qsizetype>(read));
  return FileResult::Read;
}

Presence Look(const std::u16string& path) {
  // Without the call, a stale error number would be read as an answer.
  if (!RapiOffers("CeGetFileAttributes")) return Presence::Unknown;
  if (CeGetFileAttributes(path.c_str()) != kNoAttributes) return Presence::Present;
  return IsMissingError(CeGetLastError()) ? Presence::Absent : Presence::Unknown;
}

bool Moved(const std::u16string& from, const std::u16string& to) {
  if (CeMoveFile(from.c_str(), to.c_str())) return true;
  return Look(to) == Presence::Present && Look(from) == Presence::Absent;
}

bool Deleted(const std::u16string& path) {
  return CeDeleteFile(path.c_str()) || Look(path) == Presence::Absent;
}

bool CanSearch() {
  return RapiOffers("CeFindFirstFile") && RapiOffers("CeFindNextFile") && RapiOffers("CeFindClose");
}

bool FindFiles(const std::u16string& pattern, std::vector<FoundFile>& found) {
  found.clear();
  TCeFindData data;
  Search search(CeFindFirstFile(pattern.c_str(), &data));
  if (!search.IsOpen()) {
    // Devices differ in how they say that nothing matched.
    const std::uint32_t error = CeGetLastError();
    return IsMissingError(error) || error == kErrorNoMoreFiles;
  }
  do {
    const char16_t* const begin = data.fileName;
    const char16_t* end = std::find(begin, begin + std::size(data.fileName), u'\0');
    found.push_back({std::u16string(begin, end),
                     std::uint64_t{data.lastWriteTime[1]} << 32 | data.lastWriteTime[0],
                     std::uint64_t{data.sizeHigh} << 32 | data.sizeLow});
  } while (CeFindNextFile(search.Get(), &data));
  return CeGetLastError() == kErrorNoMoreFiles;
}

SendResult WriteFile(const std::u16string& path, const QByteArray& image) {
  DeviceFile file(CeCreateFile(path.c_str(), platform::GenericWrite, platform::FileShareRead,
                               nullptr, platform::CreateAlways, platform::FileAttributeNormal,
                               nullptr));
  if (!file.IsOpen()) return SendResult::NotCreated;
  const auto size = static_cast<std::uint32_t>(image.size());
  std::uint32_t written = 0;
  // A write that stops short is no image, whatever the call says.
  const bool whole =
      CeWriteFile(file.Get(), image.constData(), size, &written, nullptr) != 0 && written == size;
  return whole ? SendResult::Sent : SendResult::NotWritten;
}

SendResult ReplaceDictionary(const std::u16string& folder, const QByteArray& image,
                             bool hadDictionary) {
  const std::u16string fresh = FreeName(folder, u".new");
  const std::u16string aside = hadDictionary ? FreeName(folder, u".old") : std::u16string();
  if (fresh.empty() || (hadDictionary && aside.empty())) return SendResult::NotCreated;
  SendResult result = WriteFile(folder + fresh, image);
  if (result == SendResult::NotCreated) return result;
  if (result == SendResult::Sent) {
    result = PutInPlace(folder + fresh, folder + kDictionaryName, folder + aside, hadDictionary);
  }
  if (result != SendResult::Sent) Deleted(folder + fresh);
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
