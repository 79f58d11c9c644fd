#include "GetDictionary.h"

#include <QCoreApplication>
#include <QFile>
#include <memory>
#include <new>
#include <string>

#include "CommandGuard.h"
#include "DictionaryHeader.h"
#include "EventWait.h"
#include "FileError.h"
#include "FilePaths.h"
#include "LocalFile.h"
#include "MessageBoxes.h"
#include "rapi.h"

namespace {

constexpr std::uint32_t kSizeQueryFailed = 0xFFFFFFFF;
constexpr std::uint32_t kMajorVersionStorage = 4;

// Closes a file handle when it goes out of scope, unless closed before.
template <auto CloseFile>
class ScopedFile {
 public:
  explicit ScopedFile(HANDLE handle) : handle_(handle) {}
  ~ScopedFile() { Close(); }
  ScopedFile(const ScopedFile&) = delete;
  ScopedFile& operator=(const ScopedFile&) = delete;

  HANDLE Get() const { return handle_; }
  bool IsOpen() const { return handle_ != platform::INVALID_HANDLE_VALUE; }
  void Close() {
    if (IsOpen()) CloseFile(handle_);
    handle_ = platform::INVALID_HANDLE_VALUE;
  }

 private:
  HANDLE handle_;
};

using DeviceFile = ScopedFile<&CeCloseHandle>;
using LocalFile = ScopedFile<&platform::CloseHandle>;

// The phone keeps its dictionary in a folder that depends on its system's major version. A
// failed query leaves the record cleared, which selects the older folder.
std::u16string DevicePath() {
  TCeOsVersionInfo version;
  CeGetVersionEx(&version);
  const std::u16string folder = version.majorVersion == kMajorVersionStorage
                                    ? u"\\Storage\\Application Data\\System\\"
                                    : u"\\IPSM\\Application Data\\System\\";
  return folder + u"mst9.udb";
}

QString ErrorNumber(std::uint32_t error) {
  return QStringLiteral("Error #") + QString::number(error);
}

void RemoveTemporaryFile() {
  const QString path = TGetDictionary::TemporaryPath();
  if (QFile::exists(path)) QFile::remove(path);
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

// Copies the phone's file, whatever its size, into a new local file; shows what went wrong
// and returns false when the copy failed. Both files are closed on return.
bool CopyPhoneFileTo(const QString& path, TTransferHost& host) {
  DeviceFile phone(CeCreateFile(DevicePath().c_str(), platform::GenericRead,
                                platform::FileShareRead, nullptr, platform::OpenAlways, 0,
                                nullptr));
  if (!phone.IsOpen()) {
    platform::ShowMessage(QStringLiteral("Error: Could not open remote file."));
    return false;
  }
  LocalFile local(platform::CreateFileA(QFile::encodeName(path).constData(), platform::GenericWrite,
                                        platform::FileShareWrite, platform::CreateAlways, 0));
  if (!local.IsOpen()) {
    platform::ShowMessage(QStringLiteral("Error: Could not create local file."));
    return false;
  }
  const std::uint32_t size = CeGetFileSize(phone.Get(), nullptr);
  std::unique_ptr<std::uint8_t[]> buffer;
  try {
    if (size != kSizeQueryFailed) buffer = std::make_unique_for_overwrite<std::uint8_t[]>(size);
  } catch (const std::bad_alloc&) {
    // A size this computer cannot hold is reported like a failed size query.
  }
  if (!buffer) {
    ReportAllocationFailure(host);
    return false;
  }
  std::uint32_t read = 0;
  if (!CeReadFile(phone.Get(), buffer.get(), size, &read, nullptr)) {
    ReportReadFailure(host);
    return false;
  }
  std::uint32_t written = 0;
  if (!platform::WriteFile(local.Get(), buffer.get(), read, &written)) {
    ReportLocalWriteFailure(host);
    return false;
  }
  return true;
}

// The image that the command wrote, read in full before anything on the phone is touched.
QByteArray ReadTemporaryFile() {
  const QString path = TGetDictionary::TemporaryPath();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    throw t9::FileError(
        QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString()).toStdString());
  }
  constexpr auto kImageBytes = static_cast<qint64>(t9::kImageBytes);
  const QByteArray image = file.read(kImageBytes);
  if (image.size() != kImageBytes) {
    throw t9::FileError(QStringLiteral("Cannot read file \"%1\". It ends before %2 bytes.")
                            .arg(path)
                            .arg(kImageBytes)
                            .toStdString());
  }
  return image;
}

}  // namespace

TGetDictionary::TGetDictionary(TTransferHost& host, bool transferToPhone)
    : host_(host), transferToPhone_(transferToPhone) {
  connect(this, &QThread::finished, this, &QObject::deleteLater);
}

QString TGetDictionary::TemporaryPath() {
  return platform::FileBesideExecutable(QStringLiteral("pmst9.udb"));
}

void TGetDictionary::RunOnUiThread(const std::function<void()>& step) {
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [&step] { platform::RunGuarded(step); },
      Qt::BlockingQueuedConnection);
}

void TGetDictionary::Execute() {
  connectionRequest_.size = sizeof connectionRequest_;
  CeRapiInitEx(&connectionRequest_);
  waitResult_ = platform::WaitForSingleObject(connectionRequest_.event, kConnectionTimeoutMs);
  if (waitResult_ != platform::WaitObject0 || connectionRequest_.result < 0) {
    CeRapiUninit();
    RunOnUiThread([this] { ReportConnectionFailure(); });
    return;
  }
  RunOnUiThread([this] {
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

void TGetDictionary::ReceiveFromPhone() {
  const QString path = TemporaryPath();
  if (!CopyPhoneFileTo(path, host_)) return;
  host_.ReadDictionary(path);
  RemoveTemporaryFile();
}

void TGetDictionary::SendToPhone() {
  const std::u16string devicePath = DevicePath();
  const QByteArray image = ReadTemporaryFile();
  DeviceFile phone(CeCreateFile(devicePath.c_str(), platform::GenericWrite, platform::FileShareRead,
                                nullptr, platform::CreateAlways, platform::FileAttributeNormal,
                                nullptr));
  if (!phone.IsOpen()) {
    platform::ShowMessage(QStringLiteral("unable to create dictionary on Device"));
    return;
  }
  RemoveTemporaryFile();
  std::uint32_t written = 0;
  const bool sent = CeWriteFile(phone.Get(), image.constData(),
                                static_cast<std::uint32_t>(image.size()), &written, nullptr);
  phone.Close();
  if (!sent) {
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
