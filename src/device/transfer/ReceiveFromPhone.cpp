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

// Why the phone's dictionary could not be read whole; nothing is loaded then.
reports::Report ReadFailure(const phone::WholeRead& read) {
  switch (read.result) {
    case phone::ReadResult::NoBuffer:
      // A size this computer cannot hold is reported like a failed size query.
      return reports::AllocationFailed(CeGetLastError());
    case phone::ReadResult::Short:
      return reports::ReadShort(static_cast<std::uint32_t>(read.bytes.size()), read.reported);
    case phone::ReadResult::Long:
      return reports::ReadLong(read.reported);
    default:
      return reports::ReadFailed(CeGetLastError());
  }
}

// Copies the phone's file, whatever its size, into a new local file; shows what went wrong
// and returns false when the copy failed. Both files are closed on return.
bool CopyPhoneFileTo(TransferHost& host, const std::u16string& folder, const QString& path) {
  // Opened as it is: a receive never creates a file on the phone.
  DeviceFile phoneFile(phone::OpenForReading(folder + phone::kDictionaryName));
  if (!phoneFile.IsOpen()) {
    // A missing dictionary is told as the read that found none.
    const std::uint32_t error = CeGetLastError();
    host.ShowReport(phone::IsMissing(error) ? reports::ReadFailed(error)
                                            : reports::RemoteNotOpened());
    return false;
  }
  // Created new, so nothing already at that name, a link least of all, is written through.
  LocalFile local(platform::CreateFileA(QFile::encodeName(path).constData(), platform::GenericWrite,
                                        platform::FileShareWrite, platform::CreateNew, 0));
  if (!local.IsOpen()) {
    host.ShowReport(reports::LocalNotCreated());
    return false;
  }
  const phone::WholeRead read = phone::ReadToEnd(phoneFile.Get());
  if (read.result != phone::ReadResult::Read) {
    host.ShowReport(ReadFailure(read));
    return false;
  }
  std::uint32_t written = 0;
  if (!platform::WriteFile(local.Get(), read.bytes.constData(),
                           static_cast<std::uint32_t>(read.bytes.size()), &written)) {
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
