// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QByteArray>
#include <fstream>
#include <string>
#include <vector>

#include "core/Priority.h"
#include "document/DictionaryDocument.h"
#include "storage/FileError.h"
#include "support/DictionaryBytes.h"
#include "support/TemporaryFolder.h"

namespace {

using AddOutcome = DictionaryDocument::AddOutcome;
using ReplaceOutcome = DictionaryDocument::ReplaceOutcome;

// Gives each test its own temporary folder and document, with helpers that move raw bytes to and
// from disk, so what the document wrote can be compared byte for byte with an image built
// independently of it.
class DictionaryDocumentTest : public ::testing::Test {
 protected:
  std::filesystem::path write(const char* name, const QByteArray& bytes) const {
    const std::filesystem::path path = folder.path() / name;
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file is complete before its path is returned. Binary mode keeps newline bytes from being
    // translated on Windows.
    std::ofstream(path, std::ios::binary).write(bytes.constData(), bytes.size());
    return path;
  }
  static QByteArray read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as an empty array, so a missing file shows up as a failed
    // comparison.
    return QByteArray::fromStdString(std::string(std::istreambuf_iterator<char>(in), {}));
  }
  void loadWords(const std::vector<udb::Word>& words) {
    const std::filesystem::path path = write("words.udb", udb::oracleImageOf(words));
    document.setCurrentFile(path);
    // load returns an error that tests true on failure, hence ASSERT_FALSE. A fatal assertion
    // leaves only this helper, and the calling test carries on after it.
    ASSERT_FALSE(document.load(path));
  }
  std::vector<std::u16string> texts() const {
    std::vector<std::u16string> texts;
    for (std::size_t i = 0; i < document.words().count(); ++i)
      texts.push_back(document.words().at(i).text);
    return texts;
  }

  // Declared before the document, so it is destroyed after it and the folder outlives the document
  // that uses its files.
  TemporaryFolder folder;
  DictionaryDocument document;
};

struct ReplaceCase {
  const char* name;
  std::u16string text;
  int priority;
  ReplaceOutcome outcome;
  // Compared only when the outcome is kReplaced; the other cases carry kAdded as a filler.
  AddOutcome added;
  std::vector<std::u16string> texts;  // the list afterwards, in its own order
  std::uint16_t lastUsage;            // of the last word afterwards
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of a dump of
// the struct's bytes.
void PrintTo(const ReplaceCase& edit, std::ostream* out) { *out << edit.name; }

// WithParamInterface adds the parameter without deriving from Test, which the fixture already
// does; TestWithParam would bring in a second Test base.
class ReplaceTest : public DictionaryDocumentTest,
                    public ::testing::WithParamInterface<ReplaceCase> {};

// Each case edits "Hello" (priority 3) of Hello, hello, world.
TEST_P(ReplaceTest, AnswersAndLeavesTheListAsTheDialogNeedsIt) {
  const ReplaceCase& edit = GetParam();
  loadWords({{u"Hello", t9::usageOfPriority(3)},
             {u"hello", t9::usageOfPriority(7)},
             {u"world", t9::usageOfPriority(5)}});
  const DictionaryDocument::Replacement replacement = document.replace(0, edit.text, edit.priority);
  EXPECT_EQ(replacement.outcome, edit.outcome);
  if (edit.outcome == ReplaceOutcome::kReplaced) {
    EXPECT_EQ(replacement.added, edit.added);
  }
  EXPECT_EQ(texts(), edit.texts);
  // Needs a list that is not empty, or count() - 1 would wrap around; every case leaves at least
  // two words.
  EXPECT_EQ(document.words().at(document.words().count() - 1).usage, edit.lastUsage);
  // Without room the old word is not lost: Hello goes back at the end of the list, from index 0 to
  // index 2, and becomes the current word.
  if (edit.outcome == ReplaceOutcome::kNoRoom) {
    EXPECT_EQ(replacement.position, document.words().count() - 1);
    EXPECT_EQ(document.currentWord(), &document.words().at(replacement.position));
  }
}

// The usage that world is loaded with, expected wherever it is still the last word afterwards.
const std::uint16_t kWorld = t9::usageOfPriority(5);

// A replaced word is removed and its cleaned, lowered form appended, so "Fresh{}" ends up last as
// "fresh". The duplicate check comes before that and uses the text as typed: "world" is refused
// and Hello stays where it was, while "Hello" with a new priority is not held to be a duplicate of
// itself. Case names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceTest,
    ::testing::Values(
        ReplaceCase{"Unchanged",
                    u"Hello",
                    3,
                    ReplaceOutcome::kUnchanged,
                    AddOutcome::kAdded,
                    {u"Hello", u"hello", u"world"},
                    kWorld},
        ReplaceCase{"Duplicate",
                    u"world",
                    3,
                    ReplaceOutcome::kDuplicate,
                    AddOutcome::kAdded,
                    {u"Hello", u"hello", u"world"},
                    kWorld},
        ReplaceCase{"NewText",
                    u"Fresh{}",
                    9,
                    ReplaceOutcome::kReplaced,
                    AddOutcome::kAdded,
                    {u"hello", u"world", u"fresh"},
                    t9::usageOfPriority(9)},
        // The cleaned form of Hello is hello, which is there: Hello is gone all the same.
        ReplaceCase{"PriorityOnlyCleansIntoADuplicate",
                    u"Hello",
                    4,
                    ReplaceOutcome::kReplaced,
                    AddOutcome::kDuplicate,
                    {u"hello", u"world"},
                    kWorld},
        ReplaceCase{"EmptyText",
                    u"",
                    3,
                    ReplaceOutcome::kReplaced,
                    AddOutcome::kEmptyText,
                    {u"hello", u"world"},
                    kWorld},
        // Measured as given, spaces included: 10 + 13 + 14 + 4 + 2 * 2032 = 4105 bytes.
        ReplaceCase{"NoRoom",
                    std::u16string(2032, u' '),
                    3,
                    ReplaceOutcome::kNoRoom,
                    AddOutcome::kAdded,
                    {u"hello", u"world", u"Hello"},
                    t9::usageOfPriority(3)}),
    [](const ::testing::TestParamInfo<ReplaceCase>& info) { return std::string(info.param.name); });

TEST_F(DictionaryDocumentTest, UnsavedFollowsTheWordsAgainstTheLastLoadOrSave) {
  loadWords({{u"alpha", t9::kBaseUsage}});
  EXPECT_FALSE(document.unsaved());
  ASSERT_EQ(document.add(u"beta", t9::kBaseUsage), AddOutcome::kAdded);
  EXPECT_TRUE(document.unsaved());
  // Index 1 is beta, the word just added. Removing it restores the loaded list, which shows that
  // unsaved compares contents and does not merely note that an edit took place.
  document.removeAt(1);
  EXPECT_FALSE(document.unsaved());  // the same words again
  document.resetPriorities();
  EXPECT_FALSE(document.unsaved());  // alpha had the base usage already
  ASSERT_EQ(document.add(u"gamma", t9::kBaseUsage), AddOutcome::kAdded);
  // Stamped before the save because the written bytes are compared with the oracle image below.
  ASSERT_TRUE(document.stampChecksums());
  const std::filesystem::path target = folder.path() / "saved.udb";
  ASSERT_FALSE(document.save(target));
  EXPECT_FALSE(document.unsaved());
  // A successful save also makes its target the current file, in place of the one that was loaded.
  EXPECT_EQ(document.currentFile(), target);
  EXPECT_EQ(read(target), udb::oracleImage({u"alpha", u"gamma"}));
  document.startNew();
  EXPECT_FALSE(document.unsaved());
  EXPECT_TRUE(document.currentFile().empty());
}

TEST_F(DictionaryDocumentTest, WriteImageToChangesNeitherFileNorState) {
  loadWords({{u"alpha", t9::kBaseUsage}});
  ASSERT_EQ(document.add(u"beta", t9::kBaseUsage), AddOutcome::kAdded);
  ASSERT_TRUE(document.stampChecksums());
  const std::filesystem::path loaded = document.currentFile();
  const std::filesystem::path copy = folder.path() / "copy.udb";
  // Unlike save, this must leave the document as it was: the current file stays the loaded one,
  // and beta still counts as unsaved.
  ASSERT_FALSE(document.writeImageTo(copy));
  EXPECT_EQ(read(copy), udb::oracleImage({u"alpha", u"beta"}));
  EXPECT_EQ(document.currentFile(), loaded);
  EXPECT_TRUE(document.unsaved());
  // copy is a regular file, so no path beneath it can be created; the write fails without relying
  // on permissions.
  const auto refused = document.writeImageTo(copy / "inside.udb");
  ASSERT_TRUE(refused);
  EXPECT_THAT(refused->message(), ::testing::StartsWith("Cannot save file \""));
}

// A load that fails, in the file or in showing its words, leaves no words, the header it had,
// and a file that a plain save must not write over until the user names it.
TEST_F(DictionaryDocumentTest, FailedLoadKeepsTheHeaderAndMarksTheFileUnread) {
  loadWords({{u"alpha", t9::kBaseUsage}});
  // Copied by value, so the later load cannot change what the header is compared with.
  const t9::DictionaryHeader before = document.header();
  const std::filesystem::path spoilt = write("spoilt.udb", udb::header(1234, 7, 1));
  document.setCurrentFile(spoilt);
  // The file reads whole, but its words find no room in the window.
  ASSERT_FALSE(document.load(spoilt));
  // Stands for the caller giving up after a load that succeeded: dropLoaded discards the words,
  // puts back the header held before that load and returns the error to show.
  EXPECT_THAT(document.dropLoaded().message(), ::testing::HasSubstr("not enough memory"));
  EXPECT_TRUE(document.words().empty());
  EXPECT_EQ(document.header().leadValue, before.leadValue);
  EXPECT_EQ(document.header().checksum, before.checksum);
  // The current file is still the spoilt one, whose contents the document no longer holds, so a
  // plain save would overwrite data that nobody has seen.
  EXPECT_TRUE(document.saveNeedsName());

  // Saving to an explicit path is allowed even for this file, and its success lifts the need for a
  // name.
  ASSERT_FALSE(document.save(spoilt));
  EXPECT_FALSE(document.saveNeedsName());  // written again, it is whole

  // Writing a file that is not there loses nothing, so it needs no name either.
  EXPECT_TRUE(document.load(folder.path() / "missing.udb"));
  // Set after the failed load, so the current path is one where no file exists.
  document.setCurrentFile(folder.path() / "missing.udb");
  EXPECT_FALSE(document.saveNeedsName());
}

}  // namespace
