// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/DictionaryDocument.h"

#include <new>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "core/DictionaryFile.h"
#include "core/Priority.h"
#include "core/WordRules.h"
#include "storage/DictionaryStorage.h"

namespace {

// Whether anything has the name `path`, a dangling link included; what cannot be checked is
// taken to be there.
bool Exists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::symlink_status(path, error).type() !=
         std::filesystem::file_type::not_found;
}

}  // namespace

DictionaryDocument::DictionaryDocument() { KeepImage(); }

void DictionaryDocument::KeepImage() {
  lastImage_ = StampedImage();
  edited_ = false;
}

DictionaryDocument::AddOutcome DictionaryDocument::Add(std::u16string_view text,
                                                       std::uint16_t usage) {
  if (text.empty()) return AddOutcome::kEmptyText;
  std::u16string word = AddedForm(text);
  if (word.empty()) return AddOutcome::kNothingLeft;
  return AddAsIs(std::move(word), usage);
}

DictionaryDocument::AddOutcome DictionaryDocument::AddAsIs(std::u16string text,
                                                           std::uint16_t usage) {
  if (Contains(text)) return AddOutcome::kDuplicate;
  if (!Fits(text)) return AddOutcome::kNoRoom;
  Append(usage, std::move(text));
  return AddOutcome::kAdded;
}

std::u16string DictionaryDocument::AddedForm(std::u16string_view text) {
  return t9::LowerWord(t9::CleanWord(text));
}

bool DictionaryDocument::SetUsageOf(std::u16string_view text, std::uint16_t usage) {
  const std::optional<std::size_t> position = words_.PositionOf(text);
  if (!position || words_.At(*position).Usage == usage) return false;
  words_.SetUsageAt(*position, usage);
  edited_ = true;
  return true;
}

DictionaryDocument::Replacement DictionaryDocument::Replace(std::size_t position,
                                                            std::u16string_view text,
                                                            int priority) {
  const t9::T9Word old = words_.At(position);
  if (text == old.Text && priority == t9::PriorityOfUsage(old.Usage)) {
    return {ReplaceOutcome::kUnchanged};
  }
  if (text != old.Text && Contains(text)) return {ReplaceOutcome::kDuplicate};
  RemoveAt(position);
  // The room test measures the text as given, before the cleaning that adding applies.
  if (!Fits(text)) {
    Append(old.Usage, old.Text);
    return {ReplaceOutcome::kNoRoom, AddOutcome::kEmptyText, words_.Count() - 1};
  }
  return {ReplaceOutcome::kReplaced, Add(text, t9::UsageOfPriority(priority))};
}

void DictionaryDocument::Append(std::uint16_t usage, std::u16string text) {
  current_ = &words_.Append(usage, std::move(text));
  edited_ = true;
}

void DictionaryDocument::ForgetCurrentAt(std::size_t position) {
  if (current_ == &words_.At(position)) current_ = nullptr;
}

void DictionaryDocument::RemoveAt(std::size_t position) {
  ForgetCurrentAt(position);
  words_.RemoveAt(position);
  edited_ = true;
}

void DictionaryDocument::RemoveEach(const std::vector<std::size_t>& positions) {
  for (std::size_t position : positions) ForgetCurrentAt(position);
  words_.RemoveEach(positions);
  edited_ = true;
}

void DictionaryDocument::ResetPriorities() {
  words_.SetAllUsages(t9::kBaseUsage);
  edited_ = true;
}

void DictionaryDocument::Clear() {
  current_ = nullptr;
  words_.Clear();
  edited_ = true;
}

void DictionaryDocument::StartNew() {
  Clear();
  currentFile_.clear();
  known_ = {};
  KeepImage();
}

void DictionaryDocument::PickCurrent(std::size_t position) { current_ = &words_.At(position); }

bool DictionaryDocument::Fits(std::u16string_view text) const {
  return t9::FitsInDictionary(words_, text);
}

bool DictionaryDocument::StampChecksums() {
  t9::DictionaryHeader stamped = header_;
  const bool fits = t9::StampTotals(stamped, words_).fits();
  // A refused save keeps the checksums the header had; only the count follows the list.
  header_.WordCount = stamped.WordCount;
  if (fits) header_ = stamped;
  return fits;
}

std::vector<std::uint8_t> DictionaryDocument::Image() const {
  return t9::EncodeImage(header_, words_);
}

// Checksums follow from the words, so comparing stamped images compares what the user edits.
std::vector<std::uint8_t> DictionaryDocument::StampedImage() const {
  t9::DictionaryHeader stamped = header_;
  t9::StampTotals(stamped, words_);
  return t9::EncodeImage(stamped, words_);
}

DictionaryDocument::FileOutcome DictionaryDocument::Load(const std::filesystem::path& path) {
  Clear();
  headerBeforeLoad_ = header_;
  loadedFile_ = path;
  storage::FileResult<storage::FileVersion> read =
      storage::ReadDictionaryFile(path, header_, words_);
  if (read) known_ = std::move(*read);
  EndLoad(!read);
  return read.Failure();
}

DictionaryDocument::FileOutcome DictionaryDocument::LoadImage(std::span<const std::uint8_t> image,
                                                              const std::filesystem::path& name) {
  Clear();
  headerBeforeLoad_ = header_;
  loadedFile_ = name;
  FileOutcome failure;
  try {
    std::istringstream in(std::string(image.begin(), image.end()));
    t9::DictionaryHeader header = header_;
    t9::WordList words;
    t9::LoadDictionary(in, header, words);
    header_ = header;
    words_ = std::move(words);
  } catch (const std::bad_alloc&) {
    failure = storage::NotEnoughMemoryError(name);
  }
  EndLoad(failure.has_value());
  // Whatever it was, it is not a file of this computer's.
  known_ = {};
  unreadFile_.clear();
  return failure;
}

storage::FileError DictionaryDocument::DropLoaded() {
  EndLoad(true);
  return storage::NotEnoughMemoryError(loadedFile_);
}

void DictionaryDocument::EndLoad(bool failed) {
  if (failed) {
    header_ = headerBeforeLoad_;
    Clear();
    // A file that was not there is known: one that appears later is another program's.
    known_ = Exists(loadedFile_) ? storage::FileVersion{} : storage::NoFileAt(loadedFile_);
  }
  // A file that is there but could not be read in full must not be written over by a plain
  // Save; writing one that is not there loses nothing.
  unreadFile_ = failed && Exists(loadedFile_) ? loadedFile_ : std::filesystem::path();
  KeepImage();
}

DictionaryDocument::FileOutcome DictionaryDocument::Save(const std::filesystem::path& path) {
  storage::FileVersion seen =
      path.native() == known_.path.native() ? known_ : storage::FileVersion{};
  if (FileOutcome refused = KeepOtherVersion(seen)) return refused;
  // What another program writes while the new file is made ready is kept at the last moment.
  const platform::LastLook lastLook = [&]() -> std::optional<std::string> {
    const FileOutcome refused = KeepOtherVersion(seen);
    if (!refused) return std::nullopt;
    return platform::EnglishText(refused->reason);
  };
  storage::FileResult<storage::FileVersion> written =
      storage::WriteDictionaryFile(path, header_, words_, lastLook);
  if (!written) return written.Error();
  known_ = std::move(*written);
  currentFile_ = path;
  if (path.native() == unreadFile_.native()) unreadFile_.clear();
  KeepImage();
  return std::nullopt;
}

DictionaryDocument::FileOutcome DictionaryDocument::WriteImageTo(
    const std::filesystem::path& path) const {
  return storage::WriteDictionaryFile(path, header_, words_).Failure();
}

// What another program wrote is kept as discarded changes are, silently, before it is
// written over.
DictionaryDocument::FileOutcome DictionaryDocument::KeepOtherVersion(
    storage::FileVersion& seen) const {
  const auto other = storage::OtherVersion(seen);
  if (!other) return other.Error();
  if (!*other || (keeper_ && keeper_(seen.path, **other))) return std::nullopt;
  return storage::FileFailure(storage::FileAction::Save, seen.path,
                              platform::OwnFailure("Another program has changed it, and a copy "
                                                   "of its version could not be kept."));
}

bool DictionaryDocument::SaveNeedsName() const {
  return currentFile_.empty() || currentFile_.native() == unreadFile_.native();
}

bool DictionaryDocument::Unsaved() const { return edited_ && StampedImage() != lastImage_; }
