#include "GetDictionary.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <algorithm>
#include <string>

#include "Backups.h"
#include "DictionaryHeader.h"
#include "EventWait.h"
#include "FileError.h"
#include "FilePaths.h"
#include "LocalFile.h"
#include "MessageBoxes.h"
#include "PhoneFiles.h"
#include "StepGate.h"

namespace {

using phone::DeviceFile;
using LocalFile = phone::ScopedFile<&platform::CloseHandle>;

const QString kFolderTemplate = QStringLiteral("quillix-XXXXXX");

// Beside the program when its folder takes one, else in the user's runtime or cache folder.
// Made afresh and open to the user alone, so nobody else can put a file or a link in it.
std::unique_ptr<QTemporaryDir> MakeOwnFolder() {
  auto folder = std::make_unique<QTemporaryDir>(platform::FileBesideExecutable(kFolderTemplate));
  for (const auto location : {QStandardPaths::RuntimeLocation, QStandardPaths::CacheLocation}) {
    if (folder->isValid()) return folder;
    const QString base = QStandardPaths::writableLocation(location);
    if (base.isEmpty() || !QDir().mkpath(base)) continue;
    folder = std::make_unique<QTemporaryDir>(base + QLatin1Char('/') + kFolderTemplate);
  }
  return folder->isValid() ? std::move(folder) : nullptr;
}

QString ErrorNumber(std::uint32_t error) {
  return QStringLiteral("Error #") + QString::number(error);
}

void ReportAllocationFailure(TTransferHost& host) {
  platform::ShowMessage(ErrorNumber(CeGetLastError()) +
                        QStringLiteral(": Could not allocate file buffer."));
  host.SetStatusText(QStringLiteral("Buffer allocation error :("));
}

void ReportReadFailure(TTransferHost& host) {
  platform::ShowWarning(
      ErrorNumber(CeGetLastError()) + QStringLiteral(": Could not open Dictionary") +
      QStringLiteral("\r\n") +
      QStringLiteral("This may be caused by not having a dictionary file on your phone,") +
      QStringLiteral("\r\n") + QStringLiteral("try creating a new one and save it to your phone"));
  host.SetStatusText(QStringLiteral("Failed to load Smartphone Dictionary"));
}

void ReportLocalWriteFailure(TTransferHost& host) {
  platform::ShowMessage(ErrorNumber(platform::GetLastError()) +
                        QStringLiteral(": Could not write the local file."));
  host.SetStatusText(QStringLiteral("Failed to copy Smartphone Dictionary"));
}

void ReportBackupFailure(TTransferHost& host) {
  platform::ShowMessage(
      QStringLiteral("Error: Could not back up the dictionary on the Smartphone.\r\nNothing was "
                     "sent; the phone keeps its dictionary."));
  host.SetStatusText(QStringLiteral("Backup failed, Smartphone Dictionary unchanged"));
}

}  // namespace

TGetDictionary::TGetDictionary(TTransferHost& host, TStepGate& gate, bool transferToPhone)
    : host_(host), gate_(gate), transferToPhone_(transferToPhone), folder_(MakeOwnFolder()) {}

QString TGetDictionary::TemporaryPath() const {
  return folder_ ? folder_->filePath(QStringLiteral("pmst9.udb")) : QString();
}

void TGetDictionary::RemoveTemporaryFile() const {
  const QString path = TemporaryPath();
  if (!path.isEmpty() && QFile::exists(path)) QFile::remove(path);
}

void TGetDictionary::Execute() {
  connectionRequest_.size = sizeof connectionRequest_;
  CeRapiInitEx(&connectionRequest_);
  waitResult_ = platform::WaitForSingleObject(connectionRequest_.event, kConnectionTimeoutMs);
  if (waitResult_ != platform::WaitObject0 || connectionRequest_.result < 0) {
    CeRapiUninit();
    gate_.Run([this] { ReportConnectionFailure(); });
    return;
  }
  // A gate closed with the window runs no step; the connection ends all the same.
  gate_.Run([this] {
    if (transferToPhone_) {
      host_.SetStatusText(QStringLiteral("Sending Smartphone Dictionary..."));
      SendToPhone();
    } else {
      host_.SetStatusText(QStringLiteral("Receiving Smartphone Dictionary..."));
      ReceiveFromPhone();
    }
  });
  CeRapiUninit();
}

// Copies the phone's file, whatever its size, into a new local file; shows what went wrong
// and returns false when the copy failed. Both files are closed on return.
bool TGetDictionary::CopyPhoneFileTo(const QString& path) {
  DeviceFile phoneFile(CeCreateFile((phone::DictionaryFolder() + phone::kDictionaryName).c_str(),
                                    platform::GenericRead, platform::FileShareRead, nullptr,
                                    platform::OpenAlways, 0, nullptr));
  if (!phoneFile.IsOpen()) {
    platform::ShowMessage(QStringLiteral("Error: Could not open remote file."));
    return false;
  }
  // Created new, so nothing already at that name, a link least of all, is written through.
  LocalFile local(platform::CreateFileA(QFile::encodeName(path).constData(), platform::GenericWrite,
                                        platform::FileShareWrite, platform::CreateNew, 0));
  if (!local.IsOpen()) {
    platform::ShowMessage(QStringLiteral("Error: Could not create local file."));
    return false;
  }
  const std::uint32_t size = CeGetFileSize(phoneFile.Get(), nullptr);
  // A size this computer cannot hold is reported like a failed size query.
  const auto buffer = phone::BufferForFileSize(size);
  if (!buffer) {
    ReportAllocationFailure(host_);
    return false;
  }
  std::uint32_t read = 0;
  if (!CeReadFile(phoneFile.Get(), buffer.get(), size, &read, nullptr)) {
    ReportReadFailure(host_);
    return false;
  }
  // The library's count is not trusted beyond the buffer it was given.
  std::uint32_t written = 0;
  if (!platform::WriteFile(local.Get(), buffer.get(), std::min(read, size), &written)) {
    ReportLocalWriteFailure(host_);
    return false;
  }
  return true;
}

// The image that the command wrote, read in full before anything on the phone is touched.
QByteArray TGetDictionary::ReadTemporaryFile() const {
  const QString path = TemporaryPath();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    throw storage::FileFailure(storage::FileAction::Open, platform::ToFileSystemPath(path),
                               file.errorString().toStdString());
  }
  constexpr auto kImageBytes = static_cast<qint64>(t9::kImageBytes);
  const QByteArray image = file.read(kImageBytes + 1);
  if (image.size() != kImageBytes) {
    throw storage::FileFailure(storage::FileAction::Read, platform::ToFileSystemPath(path),
                               "It does not hold " + std::to_string(kImageBytes) + " bytes.");
  }
  return image;
}

// Copies what the phone holds into the backups before it is replaced; false, after telling
// the user, when the copy failed.
bool TGetDictionary::BackUpPhoneDictionary(const std::u16string& path, bool& hadDictionary) {
  QByteArray held;
  const phone::ReadResult result = phone::ReadWholeFile(path, held);
  hadDictionary = result == phone::ReadResult::Read;
  if (result == phone::ReadResult::Missing || (hadDictionary && backups::Keep(held))) return true;
  ReportBackupFailure(host_);
  return false;
}

void TGetDictionary::ReceiveFromPhone() {
  const QString path = TemporaryPath();
  if (!CopyPhoneFileTo(path)) return;
  host_.ReadDictionary(path);
  RemoveTemporaryFile();
}

void TGetDictionary::SendToPhone() {
  const std::u16string folder = phone::DictionaryFolder();
  const QByteArray image = ReadTemporaryFile();
  RemoveTemporaryFile();
  bool hadDictionary = false;
  if (!BackUpPhoneDictionary(folder + phone::kDictionaryName, hadDictionary)) return;
  const phone::SendResult result = phone::CanReplaceFiles()
                                       ? phone::ReplaceDictionary(folder, image, hadDictionary)
                                       : phone::WriteFile(folder + phone::kDictionaryName, image);
  if (result == phone::SendResult::NotCreated) {
    platform::ShowMessage(QStringLiteral("unable to create dictionary on Device"));
    return;
  }
  if (result == phone::SendResult::NotWritten) {
    platform::ShowMessage(QStringLiteral("Failed to Write Dictionary to Phone"));
    return;
  }
  host_.ShowSavedTitle(host_.CurrentFileName());
  host_.SetStatusText(QStringLiteral("Dictionary updated on Smartphone"));
  platform::ShowInformation(QStringLiteral("Transfer complete!"));
}

void TGetDictionary::ReportConnectionFailure() {
  host_.SetStatusText(QStringLiteral("Connection to Smartphone Failed"));
  platform::ShowWarning(
      QStringLiteral("Failed to connect to Smartphone\r\nPlease check your connection or attach "
                     "your Smartphone if you have not done so already"));
  RemoveTemporaryFile();
}
