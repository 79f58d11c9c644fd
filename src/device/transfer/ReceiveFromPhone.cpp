// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/transfer/ReceiveFromPhone.h"

#include <QFile>
#include <cstdint>

#include "device/transfer/PhoneFiles.h"
#include "device/transfer/TransferHost.h"
#include "device/transfer/TransferReports.h"
#include "platform/system/LocalFile.h"

namespace transfer {

namespace {

using phone::DeviceFile;
using LocalFile = phone::ScopedFile<&platform::CloseHandle>;

// Copies the phone's file, whatever its size, into a new local file; shows what went wrong
// and returns false when the copy failed. Both files are closed on return.
bool CopyPhoneFileTo(TransferHost& host, const std::u16string& folder, const QString& path) {
  DeviceFile phoneFile(CeCreateFile((folder + phone::kDictionaryName).c_str(),
                                    platform::GenericRead, platform::FileShareRead, nullptr,
                                    platform::OpenAlways, 0, nullptr));
  if (!phoneFile.IsOpen()) {
    host.ShowReport(reports::RemoteNotOpened());
    return false;
  }
  // Created new, so nothing already at that name, a link least of all, is written through.
  LocalFile local(platform::CreateFileA(QFile::encodeName(path).constData(), platform::GenericWrite,
                                        platform::FileShareWrite, platform::CreateNew, 0));
  if (!local.IsOpen()) {
    host.ShowReport(reports::LocalNotCreated());
    return false;
  }
  const std::uint32_t size = CeGetFileSize(phoneFile.Get(), nullptr);
  // A size this computer cannot hold is reported like a failed size query.
  const auto buffer = phone::BufferForFileSize(size);
  if (!buffer) {
    host.ShowReport(reports::AllocationFailed(CeGetLastError()));
    return false;
  }
  // Without the size query the fallback size is only room enough: what arrives is the file.
  std::uint32_t read = 0;
  switch (phone::ReadAll(phoneFile.Get(), buffer.get(), size, RapiOffers("CeGetFileSize"), read)) {
    case phone::ReadResult::Failed:
      host.ShowReport(reports::ReadFailed(CeGetLastError()));
      return false;
    case phone::ReadResult::Short:
      host.ShowReport(reports::ReadShort(read, size));
      return false;
    case phone::ReadResult::Read:
      break;
  }
  std::uint32_t written = 0;
  if (!platform::WriteFile(local.Get(), buffer.get(), read, &written)) {
    host.ShowReport(reports::LocalWriteFailed(platform::GetLastError()));
    return false;
  }
  return true;
}

}  // namespace

void ReceiveFromPhone(TransferHost& host, const std::u16string& folder,
                      const QString& temporaryPath) {
  if (!CopyPhoneFileTo(host, folder, temporaryPath)) return;
  host.ReadDictionary(temporaryPath);
  if (QFile::exists(temporaryPath)) QFile::remove(temporaryPath);
}

}  // namespace transfer
