// SPDX-License-Identifier: GPL-3.0-or-later
// The file commands and dropped files, driven through the real actions and real drag events
// on the main window, with dictionaries on disk in the test's folder.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "support/WindowTest.h"

namespace {

// Both dialogs' two choices, in Qt's form: the shown name, then the patterns in brackets.
const QStringList kFilterChoices = {"MS T9 Dictionary (*.udb) (*.udb)", "All Files (*.*) (*)"};

class FileCommandsTest : public WindowTest {
 protected:
  // Writes a dictionary into the test's folder and answers its full path.
  QString writeUdb(const QString& name, const std::vector<std::u16string>& words) {
    const QString path = tempPath(name);
    writeFile(path, udb::oracleImage(words));
    return path;
  }
};

// Wherever on the window the file lands, the window opens it; the new-word box never takes
// the file's name as text.
TEST_F(FileCommandsTest, DroppedDictionaryIsLoadedAndBecomesTheCurrentFile) {
  const QString path = writeUdb("mine.udb", {u"hello", u"world"});
  const std::pair<const char*, QWidget*> targets[] = {{"the list", wordListView()->viewport()},
                                                      {"the new-word box", newWordEdit()}};
  for (const auto& [label, over] : targets) {
    SCOPED_TRACE(label);
    action("New1")->trigger();
    EXPECT_TRUE(dropFiles({path}, over));

    EXPECT_EQ(listedWords(), (std::vector<QString>{"hello", "world"}));
    EXPECT_EQ(shownCaptions(), (std::vector<QString>{"hello", "world"}));
    EXPECT_EQ(shownTitle(), "Quillix - * mine.udb");
    EXPECT_EQ(shownStatus(), "Loaded 2 words");
    EXPECT_EQ(openFileName(), path);
    EXPECT_EQ(saveFileName(), path);
    EXPECT_TRUE(newWordEdit()->text().isEmpty());
  }
  EXPECT_TRUE(dialogRequests.empty());
  EXPECT_TRUE(messages.empty());
}

// Which file of a drop is loaded, if any: the first, and only by its extension, ".udb" in any
// letter case.
struct DropCase {
  const char* label;
  QStringList names;  // files of the drop, in order, each holding its own word
  bool loadsFirst;    // whether the first file is loaded; otherwise the drop is ignored
};

class DropChoiceTest : public FileCommandsTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropChoiceTest, OnlyTheFirstFileCountsAndOnlyByItsExtension) {
  const DropCase& drop = GetParam();
  ASSERT_TRUE(QDir(dir.path()).mkpath("folder.udb"));
  QStringList paths;
  for (qsizetype i = 0; i < drop.names.size(); ++i)
    paths << writeUdb(drop.names[i], {u"word" + std::u16string(1, u'a' + char16_t(i))});
  typeText("kept");
  const QString title = shownTitle();

  dropFiles(paths);

  if (drop.loadsFirst) {
    EXPECT_EQ(listedWords(), std::vector<QString>{"worda"});
    EXPECT_EQ(openFileName(), paths[0]);
    EXPECT_EQ(saveFileName(), paths[0]);
  } else {
    EXPECT_EQ(listedWords(), std::vector<QString>{"kept"});
    EXPECT_EQ(shownTitle(), title);
    EXPECT_TRUE(openFileName().isEmpty());
    EXPECT_TRUE(saveFileName().isEmpty());
  }
  EXPECT_TRUE(messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Drops, DropChoiceTest,
    ::testing::Values(DropCase{"OneFile", {"mst9.udb"}, true},
                      DropCase{"SeveralFiles", {"one.udb", "two.udb", "three.txt"}, true},
                      DropCase{"FirstNotADictionary", {"notes.txt", "two.udb"}, false},
                      DropCase{"CapitalExtension", {"MST9.UDB"}, true},
                      DropCase{"MixedCaseExtension", {"Phone.Udb"}, true},
                      DropCase{"FirstCapitalNotADictionary", {"NOTES.TXT", "TWO.UDB"}, false},
                      DropCase{"ExtensionOnlyInTheMiddle", {"mst9.udb.bak"}, false},
                      DropCase{"DotOnlyInTheFolder", {"folder.udb/mst9"}, false}),
    [](const ::testing::TestParamInfo<DropCase>& info) { return info.param.label; });

// A drag that carries no local file is not the window's: text, or a link to a file elsewhere.
TEST_F(FileCommandsTest, DragsWithoutALocalFileAreNotTaken) {
  typeText("kept");
  QMimeData text;
  text.setText(writeUdb("mst9.udb", {u"hello"}));
  QMimeData remote;
  remote.setUrls({QUrl(QStringLiteral("https://example.org/mst9.udb"))});
  for (const QMimeData* data : {&text, &remote}) EXPECT_FALSE(dropData(*data));
  EXPECT_EQ(listedWords(), std::vector<QString>{"kept"});
  EXPECT_TRUE(openFileName().isEmpty());
  EXPECT_TRUE(messages.empty());
}

TEST_F(FileCommandsTest, SecondDropReplacesTheFirst) {
  dropFiles({writeUdb("first.udb", {u"hello", u"there"})});
  const QString second = writeUdb("second.udb", {u"world"});
  dropFiles({second});

  EXPECT_EQ(listedWords(), std::vector<QString>{"world"});
  EXPECT_EQ(shownTitle(), "Quillix - * second.udb");
  EXPECT_EQ(shownStatus(), "Loaded 1 word");
  EXPECT_EQ(openFileName(), second);
  EXPECT_EQ(saveFileName(), second);
}

TEST_F(FileCommandsTest, OpenAlwaysOffersMst9AndLoadsTheChosenFile) {
  const QString dropped = writeUdb("dropped.udb", {u"hello"});
  const QString chosen = writeUdb("chosen.udb", {u"alpha", u"beta", u"gamma"});
  dropFiles({dropped});
  dialogAnswers.push_back(chosen);

  action("ToolButton3")->trigger();

  ASSERT_EQ(dialogRequests.size(), 1u);
  EXPECT_EQ(dialogRequests[0].kind, platform::FileDialogKind::kOpen);
  EXPECT_EQ(dialogRequests[0].fileName, "mst9.udb");
  EXPECT_EQ(dialogRequests[0].filters, kFilterChoices);
  EXPECT_EQ(listedWords(), (std::vector<QString>{"alpha", "beta", "gamma"}));
  EXPECT_EQ(shownTitle(), "Quillix - * chosen.udb");
  EXPECT_EQ(shownStatus(), "Loaded 3 words");
  EXPECT_EQ(openFileName(), chosen);
  EXPECT_EQ(saveFileName(), dropped);  // Open leaves the name Save As offers alone
}

TEST_F(FileCommandsTest, CancelledOpenKeepsTheCurrentFileAndSaveStillWritesToIt) {
  const QString path = writeUdb("current.udb", {u"hello"});
  dropFiles({path});
  typeText("added");

  action("Open1")->trigger();  // no answer: the dialog is cancelled
  ASSERT_EQ(dialogRequests.size(), 1u);
  EXPECT_EQ(dialogRequests[0].fileName, "mst9.udb");
  EXPECT_EQ(openFileName(), path);
  EXPECT_EQ(listedWords(), (std::vector<QString>{"hello", "added"}));

  action("Save1")->trigger();
  EXPECT_EQ(dialogRequests.size(), 1u);  // Save asked nothing
  EXPECT_EQ(shownTitle(), "Quillix - current.udb");
  EXPECT_EQ(shownStatus(), "File Saved, 2 words");
  EXPECT_EQ(readFile(path), udb::oracleImage({u"hello", u"added"}));
}

TEST_F(FileCommandsTest, SaveAtStartOffersMst9ThenSaveWritesThereWithoutAsking) {
  const QString target = tempPath("saved.udb");
  dialogAnswers.push_back(target);
  typeText("hello");

  action("ToolButton7")->trigger();

  ASSERT_EQ(dialogRequests.size(), 1u);
  EXPECT_EQ(dialogRequests[0].kind, platform::FileDialogKind::kSave);
  EXPECT_EQ(dialogRequests[0].title, "Save T9 Dictionary....");
  EXPECT_EQ(dialogRequests[0].fileName, "mst9.udb");
  EXPECT_EQ(dialogRequests[0].filters, kFilterChoices);
  EXPECT_EQ(readFile(target), udb::oracleImage({u"hello"}));
  EXPECT_EQ(shownTitle(), "Quillix - saved.udb");
  EXPECT_EQ(openFileName(), target);
  EXPECT_EQ(saveFileName(), target);

  typeText("world");
  action("Save1")->trigger();
  EXPECT_EQ(dialogRequests.size(), 1u);
  EXPECT_EQ(shownStatus(), "File Saved, 2 words");
  EXPECT_EQ(readFile(target), udb::oracleImage({u"hello", u"world"}));
}

TEST_F(FileCommandsTest, AfterADropSaveWritesThatFileAndSaveAsOffersItsFullPath) {
  const QString path = writeUdb("phone.udb", {u"hello"});
  dropFiles({path});
  typeText("more");

  action("ToolButton7")->trigger();
  EXPECT_TRUE(dialogRequests.empty());
  EXPECT_EQ(shownTitle(), "Quillix - phone.udb");
  EXPECT_EQ(readFile(path), udb::oracleImage({u"hello", u"more"}));

  action("ToolButton8")->trigger();  // cancelled
  ASSERT_EQ(dialogRequests.size(), 1u);
  EXPECT_EQ(dialogRequests[0].fileName, path);
  EXPECT_EQ(openFileName(), path);
  EXPECT_EQ(saveFileName(), path);
}

TEST_F(FileCommandsTest, SaveAsReplacesAnExistingFileAndTakesANameWithoutExtension) {
  const QString existing = tempPath("existing.udb");
  writeFile(existing, QByteArray(9000, 'x'));
  const QString plain = tempPath("plain");
  dialogAnswers = {existing, plain};
  typeText("hello");

  action("SaveAs1")->trigger();
  EXPECT_EQ(readFile(existing), udb::oracleImage({u"hello"}));
  EXPECT_TRUE(messages.empty());

  action("SaveAs1")->trigger();
  ASSERT_EQ(dialogRequests.size(), 2u);
  EXPECT_EQ(dialogRequests[1].fileName, existing);  // the file last saved by Save As
  EXPECT_EQ(readFile(plain), readFile(existing));
  EXPECT_EQ(shownTitle(), "Quillix - plain");
  EXPECT_EQ(openFileName(), plain);
}

TEST_F(FileCommandsTest, NewDiscardsChangesAndForgetsBothFileNames) {
  dropFiles({writeUdb("old.udb", {u"hello", u"world"})});
  typeText("unsaved");
  action("SelectAll1")->trigger();
  ASSERT_EQ(action("SelectAll1")->text(), "Deselect All");

  action("ToolButton1")->trigger();

  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(dialogRequests.empty());
  EXPECT_TRUE(listedWords().empty());
  EXPECT_EQ(rowCount(), 0);
  EXPECT_EQ(shownTitle(), "Quillix");
  EXPECT_EQ(shownStatus(), "New Dictionary 0 words");
  EXPECT_EQ(popupMenu()->actions().at(3)->text(), "Select All");
  EXPECT_TRUE(form->selectAllPending);
  EXPECT_TRUE(openFileName().isEmpty());
  EXPECT_TRUE(saveFileName().isEmpty());

  // With no file, Save asks again and offers the phone's name.
  action("Save1")->trigger();
  ASSERT_EQ(dialogRequests.size(), 1u);
  EXPECT_EQ(dialogRequests[0].fileName, "mst9.udb");
}

TEST_F(FileCommandsTest, OpeningAMissingFileShowsTheErrorAndLeavesAnEmptyList) {
  typeText("hello");
  const QString missing = tempPath("missing.udb");
  dialogAnswers.push_back(missing);

  action("Open1")->trigger();

  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].first, platform::MessageKind::kError);
  EXPECT_TRUE(messages[0].second.contains("missing.udb")) << messages[0].second.toStdString();
  EXPECT_TRUE(listedWords().empty());
  EXPECT_EQ(rowCount(), 0);
  EXPECT_EQ(shownStatus(), "Loaded 0 words");
  EXPECT_EQ(shownTitle(), "Quillix - * missing.udb");
}

// Nothing is lost by writing a file that is not there, so Save writes it without asking.
TEST_F(FileCommandsTest, SaveAfterOpeningAMissingFileWritesItWithoutADialog) {
  const QString missing = tempPath("missing.udb");
  dialogAnswers.push_back(missing);
  action("Open1")->trigger();
  typeText("hello");
  dialogRequests.clear();

  action("Save1")->trigger();

  EXPECT_TRUE(dialogRequests.empty());
  EXPECT_EQ(readFile(missing), savedImage({{u"hello", 24}}));
  EXPECT_EQ(shownTitle(), "Quillix - missing.udb");
  EXPECT_EQ(shownStatus(), "File Saved, 1 word");
}

TEST_F(FileCommandsTest, ChecksumFailureWritesNothingAndSaysSo) {
  const QString path = writeUdb("current.udb", {u"hello"});
  dropFiles({path});
  const QByteArray before = readFile(path);
  // Eighty words of eight letters push the checksum total past 16 bits.
  for (int i = 0; i < 80; ++i) {
    QString word = QStringLiteral("aaaaaaaa");
    word[6] = QChar('a' + i / 26);
    word[7] = QChar('a' + i % 26);
    ASSERT_TRUE(form->addWordToList(word, 24));
  }
  const QString title = shownTitle();
  const QString target = tempPath("new.udb");
  dialogAnswers.push_back(target);

  for (QAction* save : {action("Save1"), action("SaveAs1")}) {
    messages.clear();
    save->trigger();
    EXPECT_EQ(shownStatus(), "Saving cancelled, checksum error");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].first, platform::MessageKind::kPlain);
    EXPECT_EQ(shownTitle(), title);
  }
  EXPECT_EQ(readFile(path), before);
  EXPECT_FALSE(QFile::exists(target));
  EXPECT_EQ(openFileName(), path);
  EXPECT_EQ(saveFileName(), target);  // the chosen name stays for the next Save As
}

// The real file dialog, answered as a user answers it.
class RealFileDialogTest : public FileCommandsTest {
 protected:
  void SetUp() override {
    // The dialog keeps its history in the user's settings: keep it in the test's folder.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(tempPath("config")));
    FileCommandsTest::SetUp();
    platform::setFileChooser({});
  }

  // Once the next dialog has the keys: checks what it offers, types the name over the
  // offered one and presses Enter. A dialog left open fails the test instead of hanging it.
  void answerNextDialog(const QString& name, const std::function<void(QFileDialog&)>& check) {
    QTimer::singleShot(0, form.get(), [name, check] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      ASSERT_TRUE(QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }));
      auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->text(), "mst9.udb");
      check(*dialog);
      box->selectAll();
      for (const QChar c : name) {
        // A character that no key of the test's keyboard makes arrives as the text of a key.
        if (c.unicode() < 0x80) {
          QTest::keyClick(box, c.toLatin1());
        } else {
          QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
      }
      // The name box suggests completions; Escape closes the list, not the dialog.
      if (QAbstractItemView* suggestions = box->completer()->popup(); suggestions->isVisible())
        QTest::keyClick(suggestions, Qt::Key_Escape);
      QTest::keyClick(box, Qt::Key_Return);
    });
    QTimer::singleShot(5000, form.get(), [] {
      while (QWidget* open = QApplication::activeModalWidget()) {
        ADD_FAILURE() << "still open: " << open->metaObject()->className();
        open->close();
      }
    });
  }

  // The choices as the dialog shows them, and the one selected.
  static void expectFilterChoices(QFileDialog& dialog) {
    EXPECT_EQ(dialog.nameFilters(), kFilterChoices);
    auto* shown = dialog.findChild<QComboBox*>("fileTypeCombo");
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->count(), 2);
    EXPECT_EQ(shown->itemText(0), "MS T9 Dictionary (*.udb)");
    EXPECT_EQ(shown->itemText(1), "All Files (*.*)");
    EXPECT_EQ(shown->currentIndex(), 0);
  }
};

#ifndef _WIN32  // names that keep every byte are this system's
// The dialog shows a Latin-1 name with a replacement character; typed so, it opens that file.
TEST_F(RealFileDialogTest, OpenLoadsAFileWhoseNameIsNotUtf8) {
  const std::filesystem::path bytes = platform::toFileSystemPath(dir.path()) / "caf\xe9.udb";
  const QByteArray image = savedImage({{u"hello", 24}});
  std::ofstream(bytes, std::ios::binary).write(image.constData(), image.size());
  answerNextDialog(QString::fromUtf8(bytes.string()), [](QFileDialog&) {});

  action("Open1")->trigger();

  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(listedWords(), std::vector<QString>{"hello"});
  EXPECT_EQ(platform::toFileSystemPath(openFileName()), bytes);
}
#endif

TEST_F(RealFileDialogTest, OpenLoadsTheTypedFile) {
  const QString path = writeUdb("typed.udb", {u"alpha", u"beta"});
  answerNextDialog(path, [](QFileDialog& dialog) {
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
    expectFilterChoices(dialog);
  });

  action("Open1")->trigger();

  EXPECT_EQ(listedWords(), (std::vector<QString>{"alpha", "beta"}));
  EXPECT_EQ(shownTitle(), "Quillix - * typed.udb");
  EXPECT_EQ(openFileName(), path);
  EXPECT_TRUE(messages.empty());
}

TEST_F(RealFileDialogTest, SaveAsReplacesTheTypedFileWithoutAQuestion) {
  const QString path = tempPath("existing.udb");
  writeFile(path, QByteArray(9000, 'x'));
  typeText("hello");
  answerNextDialog(path, [](QFileDialog& dialog) {
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog.windowTitle(), "Save T9 Dictionary....");
    expectFilterChoices(dialog);
  });

  action("SaveAs1")->trigger();

  EXPECT_EQ(readFile(path), udb::oracleImage({u"hello"}));
  EXPECT_EQ(shownTitle(), "Quillix - existing.udb");
  EXPECT_EQ(openFileName(), path);
  EXPECT_EQ(saveFileName(), path);
  EXPECT_TRUE(messages.empty());
}

}  // namespace
