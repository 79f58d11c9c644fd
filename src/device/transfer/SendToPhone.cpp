// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/transfer/SendToPhone.h"

#include <QFile>
#include <string>

#include "core/DictionaryHeader.h"
#include "device/transfer/Backups.h"
#include "device/transfer/PhoneFiles.h"
#include "device/transfer/TransferHost.h"
#include "device/transfer/TransferReports.h"
#include "platform/files/FilePaths.h"
#include "storage/FileError.h"

namespace transfer {

namespace {

// The image that the command wrote, read in full before anything on the phone is touched.
QByteArray ReadImage(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    throw storage::FileFailure(storage::FileAction::Open, platform::ToFileSystemPath(path),
                               platform::OwnFailure(file.errorString().toStdString()));
  }
  constexpr auto kImageBytes = static_cast<qint64>(t9::kImageBytes);
  const QByteArray image = file.read(kImageBytes + 1);
  if (image.size() != kImageBytes) {
    throw storage::FileFailure(
        storage::FileAction::Read, platform::ToFileSystemPath(path),
        platform::OwnFailure("It does not hold " + std::to_string(kImageBytes) + " bytes."));
  }
  return image;
}

// What the phone held before the send, and where its copy went.
struct Backup {
  bool made = false;
  bool hadDictionary = false;
  QByteArray held;
  QString copy;
};

// Copies what the phone holds into the backups before it is replaced; not made, after telling
// the user, when the copy failed.
Backup BackUpPhoneDictionary(TransferHost& host, const std::u16string& path) {
  Backup backup;
  const phone::FileResult result = phone::ReadWholeFile(path, backup.held);
  backup.hadDictionary = result == phone::FileResult::Read;
  if (backup.hadDictionary) backup.copy = backups::Keep(backup.held);
  // A dictionary that may be there unread is no loss where the new one is moved in: the move
  // never replaces a file that is there.
  backup.made = result == phone::FileResult::Missing || !backup.copy.isEmpty() ||
                (result == phone::FileResult::NotOpened && phone::CanReplaceFiles());
  if (!backup.made) host.ShowReport(reports::BackupFailed());
  return backup;
}

// Without moves on the phone its file is written where it is; a write that fails part way
// has cut it, so what it held goes back at once.
void WriteInPlace(TransferHost& host, const std::u16string& path, const QByteArray& image,
                  const Backup& backup) {
  switch (phone::WriteFile(path, image)) {
    case phone::SendResult::NotCreated:
      return host.ShowReport(reports::PhoneNotCreated());
    case phone::SendResult::Sent:
      return host.ShowReport(reports::Sent());
    default:
      break;
  }
  if (phone::WriteFile(path, backup.held) == phone::SendResult::Sent) {
    host.ShowReport(reports::WrittenBack());
  } else {
    host.ShowReport(reports::NotWrittenBack(backup.copy));
  }
}

void Replace(TransferHost& host, const std::u16string& folder, const QByteArray& image,
             const Backup& backup) {
  switch (phone::ReplaceDictionary(folder, image, backup.hadDictionary ? &backup.held : nullptr)) {
    case phone::SendResult::NotCreated:
      return host.ShowReport(reports::PhoneNotCreated());
    case phone::SendResult::NotWritten:
      return host.ShowReport(reports::PhoneNotWritten());
    case phone::SendResult::Interrupted:
      return host.ShowReport(reports::Interrupted());
    case phone::SendResult::Disturbed:
      return host.ShowReport(reports::Disturbed());
    case phone::SendResult::Sent:
      return host.ShowReport(reports::Sent());
  }
}

}  // namespace

void SendToPhone(TransferHost& host, const std::u16string& folder, const QString& temporaryPath) {
  const QByteArray image = ReadImage(temporaryPath);
  QFile::remove(temporaryPath);
  const std::u16string target = folder + phone::kDictionaryName;
  const Backup backup = BackUpPhoneDictionary(host, target);
  if (!backup.made) return;
  if (phone::CanReplaceFiles()) {
    Replace(host, folder, image, backup);
  } else {
    WriteInPlace(host, target, image, backup);
  }
}

}  // namespace transfer
