// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/DictionaryHeader.h"
#include "core/T9Word.h"
#include "core/WordList.h"
#include "storage/DictionaryStorage.h"
#include "storage/FileError.h"

// The dictionary being edited, without any window: its words and header, the word last added
// or picked for editing, and the file it belongs to. Every rule of the dictionary applies
// here; the windows only show what the operations answer.
class DictionaryDocument {
 public:
  enum class AddOutcome {
    kEmptyText,    // nothing was given
    kNothingLeft,  // the cleaning left no character
    kDuplicate,
    kNoRoom,
    kAdded,
  };
  enum class ReplaceOutcome { kUnchanged, kDuplicate, kNoRoom, kReplaced };
  // What a file operation answers: nothing on success, else the error naming file and reason.
  using FileOutcome = std::optional<storage::FileError>;
  struct Replacement {
    ReplaceOutcome outcome;
    AddOutcome added = AddOutcome::kEmptyText;  // after kReplaced: what adding the text answered
    std::size_t position = 0;  // after kNoRoom: where the old word stands now, at the end
  };

  // Keeps a copy of `bytes`, the content of `file`; answers whether it could.
  using VersionKeeper = std::function<bool(const std::filesystem::path& file,
                                           const std::vector<std::uint8_t>& bytes)>;

  DictionaryDocument();

  // Cleans and lowers `text`, then appends it with `usage` unless it is a duplicate or the
  // image has no room for it; an appended word becomes the current word.
  AddOutcome add(std::u16string_view text, std::uint16_t usage);
  // Appends `text` exactly as given, as loading takes a word, unless it is a duplicate or the
  // image has no room for it; an appended word becomes the current word.
  AddOutcome addAsIs(std::u16string text, std::uint16_t usage);
  // The text as Add stores it: cleaned and lowered.
  static std::u16string addedForm(std::u16string_view text);
  // Gives the word of exactly this text `usage`; answers whether that changed it.
  bool setUsageOf(std::u16string_view text, std::uint16_t usage);
  // Puts `text` at `priority` in place of the word at `position` by taking that word out and
  // adding the new form at the end. A duplicate changes nothing; a text without room puts the
  // old word back, unchanged, at the end of the list.
  Replacement replace(std::size_t position, std::u16string_view text, int priority);
  void removeAt(std::size_t position);
  void removeEach(const std::vector<std::size_t>& positions);  // ascending
  void resetPriorities();
  void clear();
  // An empty dictionary without a file, with nothing unsaved; the header keeps its values.
  void startNew();
  void pickCurrent(std::size_t position);

  bool contains(std::u16string_view text) const { return words_.contains(text); }
  // True when a word of this text still leaves the image below its 4096 bytes.
  bool fits(std::u16string_view text) const;
  // True when the image fits the phone's file, which holds no more than 4096 bytes.
  bool fitsOnPhone() const { return words_.imageBytes() <= t9::kImageBytes; }

  const t9::WordList& words() const { return words_; }
  const t9::DictionaryHeader& header() const { return header_; }
  const t9::T9Word* currentWord() const { return current_; }

  // Sets the header's count and checksums from the words; when the checksums do not fit,
  // only the count changes and the answer is false.
  bool stampChecksums();
  std::vector<std::uint8_t> image() const;
  // The image as a save writes it: count and checksums stamped from the words.
  std::vector<std::uint8_t> stampedImage() const;

  // Replaces the words and the header by the file's. When that fails the words are gone, the
  // header is what it was before, and the file counts as unread.
  FileOutcome load(const std::filesystem::path& path);
  // Replaces the words and the header by those of `image`, the bytes of a dictionary file
  // that came from elsewhere than a file here (the phone's, named `name` in a failure). No
  // file becomes known by it; when it fails the words are gone and the header is what it was.
  FileOutcome loadImage(std::span<const std::uint8_t> image, const std::filesystem::path& name);
  // Drops what the last Load brought as a failed load does, for words that cannot be shown
  // (no memory for their rows); answers the error that names the file.
  storage::FileError dropLoaded();
  // Writes the image to `path`, which becomes the current file. Where `path` is the file last
  // read or written and another program has written it since, that program's version goes to
  // the keeper first, and so does one written while the save is on its way, at the last moment
  // before the file is touched; where it cannot be kept, nothing is written.
  FileOutcome save(const std::filesystem::path& path);
  // Where Save keeps what another program wrote; without a keeper such a file is not saved.
  void keepOtherVersionsWith(VersionKeeper keeper) { keeper_ = std::move(keeper); }
  // Writes the image to `path` and changes nothing else.
  FileOutcome writeImageTo(const std::filesystem::path& path) const;

  const std::filesystem::path& currentFile() const { return currentFile_; }
  void setCurrentFile(std::filesystem::path path) { currentFile_ = std::move(path); }
  // True when there is no current file, or it is the one whose last load failed: what could
  // not be read in full must not be written over without the user naming it.
  bool saveNeedsName() const;
  // True when the words or the header differ from what was last loaded or saved.
  bool unsaved() const;

 private:
  void append(std::uint16_t usage, std::u16string text);
  void forgetCurrentAt(std::size_t position);
  void endLoad(bool failed);
  // Keeps what the file `seen` names holds where another program wrote it since; `seen` then
  // becomes what it holds.
  FileOutcome keepOtherVersion(storage::FileVersion& seen) const;
  void keepImage();  // what was just loaded or saved becomes lastImage_

  t9::WordList words_;
  t9::DictionaryHeader header_;
  const t9::T9Word* current_ = nullptr;  // never a released record
  std::filesystem::path currentFile_;
  std::filesystem::path unreadFile_;  // the file whose last load failed, until written again
  std::filesystem::path loadedFile_;  // the file of the last load
  t9::DictionaryHeader headerBeforeLoad_;
  std::vector<std::uint8_t> lastImage_;  // stamped, as last loaded or saved
  storage::FileVersion known_;           // the file as last loaded or saved
  VersionKeeper keeper_;
  // Whether the words changed since then; until they do, nothing is unsaved, and no image
  // needs to be made to tell.
  bool edited_ = false;
};
