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
bool nameTaken(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::symlink_status(path, error).type() !=
         std::filesystem::file_type::not_found;
}

}  // namespace

DictionaryDocument::DictionaryDocument() { keepImage(); }

void DictionaryDocument::keepImage() {
  lastImage_ = stampedImage();
  edited_ = false;
}

DictionaryDocument::AddOutcome DictionaryDocument::add(std::u16string_view text,
                                                       std::uint16_t usage) {
  if (text.empty()) return AddOutcome::kEmptyText;
  std::u16string word = addedForm(text);
  if (word.empty()) return AddOutcome::kNothingLeft;
  return addAsIs(std::move(word), usage);
}

DictionaryDocument::AddOutcome DictionaryDocument::addAsIs(std::u16string text,
                                                           std::uint16_t usage) {
  if (contains(text)) return AddOutcome::kDuplicate;
  if (!fits(text)) return AddOutcome::kNoRoom;
  append(usage, std::move(text));
  return AddOutcome::kAdded;
}

std::u16string DictionaryDocument::addedForm(std::u16string_view text) {
  return t9::lowerWord(t9::cleanWord(text));
}

bool DictionaryDocument::setUsageOf(std::u16string_view text, std::uint16_t usage) {
  const std::optional<std::size_t> position = words_.positionOf(text);
  if (!position || words_.at(*position).usage == usage) return false;
  words_.setUsageAt(*position, usage);
  edited_ = true;
  return true;
}

DictionaryDocument::Replacement DictionaryDocument::replace(std::size_t position,
                                                            std::u16string_view text,
                                                            int priority) {
  const t9::T9Word old = words_.at(position);
  if (text == old.text && priority == t9::priorityOfUsage(old.usage)) {
    return {ReplaceOutcome::kUnchanged};
  }
  if (text != old.text && contains(text)) return {ReplaceOutcome::kDuplicate};
  removeAt(position);
  // The room test measures the text as given, before the cleaning that adding applies.
  if (!fits(text)) {
    append(old.usage, old.text);
    return {ReplaceOutcome::kNoRoom, AddOutcome::kEmptyText, words_.count() - 1};
  }
  return {ReplaceOutcome::kReplaced, add(text, t9::usageOfPriority(priority))};
}

void DictionaryDocument::append(std::uint16_t usage, std::u16string text) {
  current_ = &words_.append(usage, std::move(text));
  edited_ = true;
}

void DictionaryDocument::forgetCurrentAt(std::size_t position) {
  if (current_ == &words_.at(position)) current_ = nullptr;
}

void DictionaryDocument::removeAt(std::size_t position) {
  forgetCurrentAt(position);
  words_.removeAt(position);
  edited_ = true;
}

void DictionaryDocument::removeEach(const std::vector<std::size_t>& positions) {
  for (std::size_t position : positions) forgetCurrentAt(position);
  words_.removeEach(positions);
  edited_ = true;
}

void DictionaryDocument::resetPriorities() {
  words_.setAllUsages(t9::kBaseUsage);
  edited_ = true;
}

void DictionaryDocument::clear() {
  current_ = nullptr;
  words_.clear();
  edited_ = true;
}

void DictionaryDocument::startNew() {
  clear();
  currentFile_.clear();
  known_ = {};
  keepImage();
}

void DictionaryDocument::pickCurrent(std::size_t position) { current_ = &words_.at(position); }

bool DictionaryDocument::fits(std::u16string_view text) const {
  return t9::fitsInDictionary(words_, text);
}

bool DictionaryDocument::stampChecksums() {
  t9::DictionaryHeader stamped = header_;
  const bool fits = t9::stampTotals(stamped, words_).fits();
  // A refused save keeps the checksums the header had; only the count follows the list.
  header_.wordCount = stamped.wordCount;
  if (fits) header_ = stamped;
  return fits;
}

std::vector<std::uint8_t> DictionaryDocument::image() const {
  return t9::encodeImage(header_, words_);
}

// Checksums follow from the words, so comparing stamped images compares what the user edits.
std::vector<std::uint8_t> DictionaryDocument::stampedImage() const {
  t9::DictionaryHeader stamped = header_;
  t9::stampTotals(stamped, words_);
  return t9::encodeImage(stamped, words_);
}

DictionaryDocument::FileOutcome DictionaryDocument::load(const std::filesystem::path& path) {
  clear();
  headerBeforeLoad_ = header_;
  loadedFile_ = path;
  storage::FileResult<storage::FileVersion> read =
      storage::readDictionaryFile(path, header_, words_);
  if (read) known_ = std::move(*read);
  endLoad(!read);
  return read.failure();
}

DictionaryDocument::FileOutcome DictionaryDocument::loadImage(std::span<const std::uint8_t> image,
                                                              const std::filesystem::path& name) {
  clear();
  headerBeforeLoad_ = header_;
  loadedFile_ = name;
  FileOutcome failure;
  try {
    std::istringstream in(std::string(image.begin(), image.end()));
    t9::DictionaryHeader header = header_;
    t9::WordList words;
    t9::loadDictionary(in, header, words);
    header_ = header;
    words_ = std::move(words);
  } catch (const std::bad_alloc&) {
    failure = storage::notEnoughMemoryError(name);
  }
  endLoad(failure.has_value());
  // Whatever it was, it is not a file of this computer's.
  known_ = {};
  unreadFile_.clear();
  return failure;
}

storage::FileError DictionaryDocument::dropLoaded() {
  endLoad(true);
  return storage::notEnoughMemoryError(loadedFile_);
}

void DictionaryDocument::endLoad(bool failed) {
  if (failed) {
    header_ = headerBeforeLoad_;
    clear();
    // A file that was not there is known: one that appears later is another program's.
    known_ = nameTaken(loadedFile_) ? storage::FileVersion{} : storage::noFileAt(loadedFile_);
  }
  // A file that is there but could not be read in full must not be written over by a plain
  // Save; writing one that is not there loses nothing.
  unreadFile_ = failed && nameTaken(loadedFile_) ? loadedFile_ : std::filesystem::path();
  keepImage();
}

DictionaryDocument::FileOutcome DictionaryDocument::save(const std::filesystem::path& path) {
  storage::FileVersion seen =
      path.native() == known_.path.native() ? known_ : storage::FileVersion{};
  if (FileOutcome refused = keepOtherVersion(seen)) return refused;
  // What another program writes while the new file is made ready is kept at the last moment.
  const platform::LastLook lastLook = [&]() -> std::optional<std::string> {
    const FileOutcome refused = keepOtherVersion(seen);
    if (!refused) return std::nullopt;
    return platform::englishText(refused->reason);
  };
  storage::FileResult<storage::FileVersion> written =
      storage::writeDictionaryFile(path, header_, words_, lastLook);
  if (!written) return written.error();
  known_ = std::move(*written);
  currentFile_ = path;
  if (path.native() == unreadFile_.native()) unreadFile_.clear();
  keepImage();
  return std::nullopt;
}

DictionaryDocument::FileOutcome DictionaryDocument::writeImageTo(
    const std::filesystem::path& path) const {
  return storage::writeDictionaryFile(path, header_, words_).failure();
}

// What another program wrote is kept as discarded changes are, silently, before it is
// written over.
DictionaryDocument::FileOutcome DictionaryDocument::keepOtherVersion(
    storage::FileVersion& seen) const {
  const auto other = storage::otherVersion(seen);
  if (!other) return other.error();
  if (!*other || (keeper_ && keeper_(seen.path, **other))) return std::nullopt;
  return storage::fileFailure(storage::FileAction::kSave, seen.path,
                              platform::ownFailure("Another program has changed it, and a copy "
                                                   "of its version could not be kept."));
}

bool DictionaryDocument::saveNeedsName() const {
  return currentFile_.empty() || currentFile_.native() == unreadFile_.native();
}

bool DictionaryDocument::unsaved() const { return edited_ && stampedImage() != lastImage_; }
