// Loading and saving the open dictionary.
#include <QSaveFile>
#include <algorithm>
#include <exception>

#include "DictionaryFile.h"
#include "FileError.h"
#include "FilePaths.h"
#include "MessageBoxes.h"
#include "Unit1.h"

namespace {

[[noreturn]] void ThrowWriteError(const QString& path, const QString& reason) {
  throw t9::FileError(
      QStringLiteral("Cannot create file \"%1\". %2").arg(path, reason).toStdString());
}

// A short write carries no system message of its own; say what happened instead.
QString ShortWriteReason(qint64 written, qint64 size) {
  return QStringLiteral("Only %1 of %2 bytes could be written; the disk may be full.")
      .arg(std::max<qint64>(written, 0))
      .arg(size);
}

}  // namespace

void TForm1::ReadDictionary(const QString& path) {
  MarkUnsaved();
  clearlist();
  std::exception_ptr failure;
  try {
    t9::ReadDictionaryFile(platform::ToFileSystemPath(path), DictionaryHeader, *WordList);
  } catch (...) {
    failure = std::current_exception();
  }
  // The view and the status follow the load whether or not the file could be read.
  RefreshWordList();
  ShowWordCount("Loaded ", DictionaryHeader.WordCount);
  if (failure) std::rethrow_exception(failure);
}

bool TForm1::CalcFileChecksum() {
  t9::DictionaryHeader stamped = DictionaryHeader;
  const bool fits = t9::StampTotals(stamped, *WordList).fits();
  // A refused save keeps the checksums the header had; only the count follows the list.
  DictionaryHeader.WordCount = stamped.WordCount;
  if (fits) {
    DictionaryHeader = stamped;
    return true;
  }
  platform::ShowMessage(QStringLiteral(
      "Unable to calculate Priority Checksum\r\nPlease try deleting one or more words from the "
      "dictionary, if this fails please send a copy of the dictionary and details of this error "
      "to the contact address in the help file"));
  return false;
}

void TForm1::PadFile(const QString& path) {
  const std::vector<std::uint8_t> image = t9::EncodeImage(DictionaryHeader, *WordList);
  // The image goes to a temporary file beside the target and replaces it only when complete,
  // so a failed write never costs the user the file they had.
  // Unbuffered, so a short write (a full disk) shows in write()'s count: a buffered QSaveFile
  // reports the failed flush nowhere and commits the truncated file.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    ThrowWriteError(path, file.errorString());
  }
  const auto size = static_cast<qint64>(image.size());
  const qint64 written = file.write(reinterpret_cast<const char*>(image.data()), size);
  if (written != size) ThrowWriteError(path, ShortWriteReason(written, size));
  if (!file.commit()) ThrowWriteError(path, file.errorString());
  ShowSavedTitle(NamePart(path));
  ShowWordCount("File Saved, ", WordList->Count());
  OpenDialog1.FileName = path;
}
