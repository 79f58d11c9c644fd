#include "PhoneFiles.h"

#include <QCoreApplication>
#include <algorithm>
#include <new>

namespace phone {

namespace {

constexpr std::uint32_t kSizeQueryFailed = 0xFFFFFFFF;
constexpr std::uint32_t kMajorVersionStorage = 4;
constexpr std::uint32_t kErrorFileNotFound = 2;
constexpr std::uint32_t kErrorPathNotFound = 3;

// Two editors may send to one phone at once, so each writes under names of its own.
std::u16string OwnName(const char16_t* suffix) {
  return u"mst9-" + QString::number(QCoreApplication::applicationPid()).toStdU16String() + suffix;
}

bool MoveFile(const std::u16string& from, const std::u16string& to) {
  return CeMoveFile(from.c_str(), to.c_str()) != 0;
}

// Moves the new image over the dictionary, keeping the old one aside until it is in place.
bool PutInPlace(const std::u16string& fresh, const std::u16string& target,
                const std::u16string& aside, bool hadDictionary) {
  if (hadDictionary && !MoveFile(target, aside)) return false;
  if (!MoveFile(fresh, target)) {
    if (hadDictionary) MoveFile(aside, target);
    return false;
  }
  if (hadDictionary) CeDeleteFile(aside.c_str());
  return true;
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

ReadResult ReadWholeFile(const std::u16string& path, QByteArray& bytes) {
  DeviceFile file(CeCreateFile(path.c_str(), platform::GenericRead, platform::FileShareRead,
                               nullptr, platform::OpenExisting, 0, nullptr));
  if (!file.IsOpen()) {
    const std::uint32_t error = CeGetLastError();
    return error == kErrorFileNotFound || error == kErrorPathNotFound ? ReadResult::Missing
                                                                      : ReadResult::Failed;
  }
  const std::uint32_t size = CeGetFileSize(file.Get(), nullptr);
  const auto buffer = BufferForFileSize(size);
  std::uint32_t read = 0;
  if (!buffer || !CeReadFile(file.Get(), buffer.get(), size, &read, nullptr)) {
    return ReadResult::Failed;
  }
  bytes = QByteArray(reinterpret_cast<const char*>(buffer.get()),
                     static_cast<qsizetype>(std::min(read, size)));
  return ReadResult::Read;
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
  const std::u16string fresh = folder + OwnName(u".new");
  const SendResult result = WriteFile(fresh, image);
  if (result == SendResult::NotCreated) return result;
  if (result == SendResult::Sent &&
      PutInPlace(fresh, folder + kDictionaryName, folder + OwnName(u".old"), hadDictionary)) {
    return SendResult::Sent;
  }
  CeDeleteFile(fresh.c_str());
  return SendResult::NotWritten;
}

bool CanReplaceFiles() { return RapiOffers("CeMoveFile") && RapiOffers("CeDeleteFile"); }

}  // namespace phone
