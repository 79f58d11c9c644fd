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

class DictionaryDocumentTest : public ::testing::Test {
 protected:
  std::filesystem::path Write(const char* name, const QByteArray& bytes) const {
    const std::filesystem::path path = folder.path() / name;
    std::ofstream(path, std::ios::binary).write(bytes.constData(), bytes.size());
    return path;
  }
  static QByteArray Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return QByteArray::fromStdString(std::string(std::istreambuf_iterator<char>(in), {}));
  }
  void LoadWords(const std::vector<udb::Word>& words) {
    const std::filesystem::path path = Write("words.udb", udb::OracleImageOf(words));
    document.SetCurrentFile(path);
    ASSERT_FALSE(document.Load(path));
  }
  std::vector<std::u16string> Texts() const {
    std::vector<std::u16string> texts;
    for (std::size_t i = 0; i < document.Words().Count(); ++i)
      texts.push_back(document.Words().At(i).Text);
    return texts;
  }

  TemporaryFolder folder;
  DictionaryDocument document;
};

struct ReplaceCase {
  const char* name;
  std::u16string text;
  int priority;
  ReplaceOutcome outcome;
  AddOutcome added;
  std::vector<std::u16string> texts;  // the list afterwards, in its own order
  std::uint16_t lastUsage;            // of the last word afterwards
};

void PrintTo(const ReplaceCase& edit, std::ostream* out) { *out << edit.name; }

class ReplaceTest : public DictionaryDocumentTest,
                    public ::testing::WithParamInterface<ReplaceCase> {};

// Each case edits "Hello" (priority 3) of Hello, hello, world.
TEST_P(ReplaceTest, AnswersAndLeavesTheListAsTheDialogNeedsIt) {
  const ReplaceCase& edit = GetParam();
  LoadWords({{u"Hello", t9::UsageOfPriority(3)},
             {u"hello", t9::UsageOfPriority(7)},
             {u"world", t9::UsageOfPriority(5)}});
  const DictionaryDocument::Replacement replacement = document.Replace(0, edit.text, edit.priority);
  EXPECT_EQ(replacement.outcome, edit.outcome);
  if (edit.outcome == ReplaceOutcome::kReplaced) {
    EXPECT_EQ(replacement.added, edit.added);
  }
  EXPECT_EQ(Texts(), edit.texts);
  EXPECT_EQ(document.Words().At(document.Words().Count() - 1).Usage, edit.lastUsage);
  if (edit.outcome == ReplaceOutcome::kNoRoom) {
    EXPECT_EQ(replacement.position, document.Words().Count() - 1);
    EXPECT_EQ(document.CurrentWord(), &document.Words().At(replacement.position));
  }
}

const std::uint16_t kWorld = t9::UsageOfPriority(5);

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
                    t9::UsageOfPriority(9)},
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
                    t9::UsageOfPriority(3)}),
    [](const ::testing::TestParamInfo<ReplaceCase>& info) { return std::string(info.param.name); });

TEST_F(DictionaryDocumentTest, UnsavedFollowsTheWordsAgainstTheLastLoadOrSave) {
  LoadWords({{u"alpha", t9::kBaseUsage}});
  EXPECT_FALSE(document.Unsaved());
  ASSERT_EQ(document.Add(u"beta", t9::kBaseUsage), AddOutcome::kAdded);
  EXPECT_TRUE(document.Unsaved());
  document.RemoveAt(1);
  EXPECT_FALSE(document.Unsaved());  // the same words again
  document.ResetPriorities();
  EXPECT_FALSE(document.Unsaved());  // alpha had the base usage already
  ASSERT_EQ(document.Add(u"gamma", t9::kBaseUsage), AddOutcome::kAdded);
  ASSERT_TRUE(document.StampChecksums());
  const std::filesystem::path target = folder.path() / "saved.udb";
  ASSERT_FALSE(document.Save(target));
  EXPECT_FALSE(document.Unsaved());
  EXPECT_EQ(document.CurrentFile(), target);
  EXPECT_EQ(Read(target), udb::OracleImage({u"alpha", u"gamma"}));
  document.StartNew();
  EXPECT_FALSE(document.Unsaved());
  EXPECT_TRUE(document.CurrentFile().empty());
}

TEST_F(DictionaryDocumentTest, WriteImageToChangesNeitherFileNorState) {
  LoadWords({{u"alpha", t9::kBaseUsage}});
  ASSERT_EQ(document.Add(u"beta", t9::kBaseUsage), AddOutcome::kAdded);
  ASSERT_TRUE(document.StampChecksums());
  const std::filesystem::path loaded = document.CurrentFile();
  const std::filesystem::path copy = folder.path() / "copy.udb";
  ASSERT_FALSE(document.WriteImageTo(copy));
  EXPECT_EQ(Read(copy), udb::OracleImage({u"alpha", u"beta"}));
  EXPECT_EQ(document.CurrentFile(), loaded);
  EXPECT_TRUE(document.Unsaved());
  const auto refused = document.WriteImageTo(copy / "inside.udb");
  ASSERT_TRUE(refused);
  EXPECT_THAT(refused->Message(), ::testing::StartsWith("Cannot save file \""));
}

// A load that fails, in the file or in showing its words, leaves no words, the header it had,
// and a file that a plain save must not write over until the user names it.
TEST_F(DictionaryDocumentTest, FailedLoadKeepsTheHeaderAndMarksTheFileUnread) {
  LoadWords({{u"alpha", t9::kBaseUsage}});
  const t9::DictionaryHeader before = document.Header();
  const std::filesystem::path spoilt = Write("spoilt.udb", udb::Header(1234, 7, 1));
  document.SetCurrentFile(spoilt);
  // The file reads whole, but its words find no room in the window.
  ASSERT_FALSE(document.Load(spoilt));
  EXPECT_THAT(document.DropLoaded().Message(), ::testing::HasSubstr("not enough memory"));
  EXPECT_TRUE(document.Words().Empty());
  EXPECT_EQ(document.Header().LeadValue, before.LeadValue);
  EXPECT_EQ(document.Header().Checksum, before.Checksum);
  EXPECT_TRUE(document.SaveNeedsName());

  ASSERT_FALSE(document.Save(spoilt));
  EXPECT_FALSE(document.SaveNeedsName());  // written again, it is whole

  // Writing a file that is not there loses nothing, so it needs no name either.
  EXPECT_TRUE(document.Load(folder.path() / "missing.udb"));
  document.SetCurrentFile(folder.path() / "missing.udb");
  EXPECT_FALSE(document.SaveNeedsName());
}

}  // namespace
