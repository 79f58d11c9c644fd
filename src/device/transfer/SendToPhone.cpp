#include "SendToPhone.h"

#include <QFile>

#include "Backups.h"
#include "DictionaryHeader.h"
#include "FileError.h"
#include "PhoneFiles.h"
#include "TransferReports.h"

namespace transfer {

namespace {

// The image that the command wrote, read in full before anything on the phone is touched.
QByteArray ReadImage(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    throw t9::FileError(
        QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString()).toStdString());
  }
  constexpr auto kImageBytes = static_cast<qint64>(t9::kImageBytes);
  const QByteArray image = file.read(kImageBytes + 1);
  if (image.size() != kImageBytes) {
    throw t9::FileError(QStringLiteral("Cannot read file \"%1\". It does not hold %2 bytes.")
                            .arg(path)
                            .arg(kImageBytes)
                            .toStdString());
  }
  return image;
}

// Copies what the phone holds into the backups before it is replaced; false, after telling
// the user, when the copy failed.
bool BackUpPhoneDictionary(TTransferHost& host, const std::u16string& path, bool& hadDictionary) {
  QByteArray held;
  const phone::ReadResult result = phone::ReadWholeFile(path, held);
  hadDictionary = result == phone::ReadResult::Read;
  if (result == phone::ReadResult::Missing || (hadDictionary && backups::Keep(held))) return true;
  reports::BackupFailed(host);
  return false;
}

}  // namespace

void SendToPhone(TTransferHost& host, const std::u16string& folder, const QString& temporaryPath) {
  const QByteArray image = ReadImage(temporaryPath);
  QFile::remove(temporaryPath);
  bool hadDictionary = false;
  if (!BackUpPhoneDictionary(host, folder + phone::kDictionaryName, hadDictionary)) return;
  const phone::SendResult result = phone::CanReplaceFiles()
                                       ? phone::ReplaceDictionary(folder, image, hadDictionary)
                                       : phone::WriteFile(folder + phone::kDictionaryName, image);
  if (result == phone::SendResult::NotCreated) {
    reports::PhoneNotCreated();
  } else if (result == phone::SendResult::NotWritten) {
    reports::PhoneNotWritten();
  } else {
    reports::Sent(host);
  }
}

}  // namespace transfer
