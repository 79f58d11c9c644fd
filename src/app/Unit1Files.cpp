// Loading and saving the open dictionary.
#include <exception>
#include <memory>
#include <new>

#include "DictionaryFile.h"
#include "DictionaryStorage.h"
#include "FilePaths.h"
#include "MessageBoxes.h"
#include "Unit1.h"

namespace {

// About what showing a word takes (its sort key and its row), with room to spare. Qt does not
// recover from running out of memory half-way through making rows, so a load asks first.
constexpr std::size_t kRowBytes = 1024;

void EnsureMemoryForRows(std::size_t rows) {
  const std::unique_ptr<char[]> room(new char[rows * kRowBytes]);
  volatile char* touched = room.get();  // keeps the request from being optimised away
  *touched = 0;
}

}  // namespace

void TForm1::ReadDictionary(const QString& path) {
  MarkUnsaved();
  clearlist();
  const t9::DictionaryHeader previous = DictionaryHeader;
  std::exception_ptr failure;
  try {
    storage::ReadDictionaryFile(platform::ToFileSystemPath(path), DictionaryHeader, *WordList);
    EnsureMemoryForRows(WordList->Count());
    RefreshWordList();
  } catch (const std::bad_alloc&) {
    failure =
        std::make_exception_ptr(storage::NotEnoughMemoryError(platform::ToFileSystemPath(path)));
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    // Whatever failed, the window shows what a file that cannot be opened leaves: no words,
    // no rows and the header it had.
    DictionaryHeader = previous;
    clearlist();
    RefreshWordList();
  }
  ShowWordCount("Loaded ", DictionaryHeader.WordCount);
  // What could not be read in full must not be written over by a plain Save.
  unreadFile_ = failure ? path : QString();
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
  storage::WriteDictionaryFile(platform::ToFileSystemPath(path), DictionaryHeader, *WordList);
  ShowSavedTitle(NamePart(path));
  ShowWordCount("File Saved, ", WordList->Count());
  OpenDialog1.FileName = path;
  if (path == unreadFile_) unreadFile_.clear();
}
