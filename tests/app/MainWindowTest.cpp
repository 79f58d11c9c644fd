// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "app/AboutDialog.h"
#include "support/WindowTest.h"

namespace {

using platform::MessageKind;

// Compared whole with the text the window shows, so the line break and the missing full stop count
// as well.
const QString kNoRoom = QStringLiteral(
    "Not enough space in Dictionary to add word!\r\nPlease delete one or more words and try again");

using udb::entry;
using udb::header;
using udb::value;

// Adds only a suite name to WindowTest. The tests expect a new window's title and count messages
// from zero, so none may depend on what another left behind.
class MainWindowTest : public WindowTest {};

TEST_F(MainWindowTest, StartsWithAnEmptyDictionary) {
  EXPECT_EQ(shownTitle(), "Quillix");
  EXPECT_EQ(shownStatus(), "New Dictionary 0 words");
  EXPECT_EQ(rowCount(), 0);
  EXPECT_EQ(QApplication::focusWidget(), newWordEdit());
  // Index 3 is the last of the four popup items, the one named SelectAll1 in the next test.
  EXPECT_EQ(popupMenu()->actions().at(3)->text(), "Select All");
  // These two header values also reach a saved file: an empty dictionary is written with 00 10 at
  // byte 0 and 0f 00 at byte 6, which are 4096 and 15 with the low byte first.
  EXPECT_EQ(form->document().header().leadValue, 4096);
  EXPECT_EQ(form->document().header().midValue, 15);
  EXPECT_EQ(wordListView()->model()->headerData(0, Qt::Horizontal).toString(), "User Dictionary");
  EXPECT_EQ(wordListView()->model()->headerData(1, Qt::Horizontal).toString(), "Priority");
}

TEST_F(MainWindowTest, DesignerNamesFindEveryControl) {
  // Looked up as plain QWidget because the names belong to controls of different classes, and
  // findChild matches the type as well as the name.
  for (const char* name : {"Edit1", "ListView1", "StatusBar1", "Button4", "Button5", "GroupBox1",
                           "ToolBar1", "MainMenu1"}) {
    EXPECT_NE(form->findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
  }
  for (const char* name : {"ToolButton1", "ToolButton3", "ToolButton4", "ToolButton7",
                           "ToolButton8", "ToolButton5", "ToolButton9"}) {
    // The pointer is used on the next lines, so a missing button must end the test here rather
    // than crash it.
    auto* button = form->findChild<QToolButton*>(QLatin1String(name));
    ASSERT_NE(button, nullptr) << name;
    EXPECT_FALSE(button->icon().isNull()) << name;
  }
  EXPECT_EQ(form->findChild<QToolButton*>("ToolButton9")->toolTip(), "Reset Priority (All)");
  // Collected in menu order, so a moved, added or missing item fails the comparison.
  QStringList popup;
  for (QAction* action : popupMenu()->actions()) popup << action->objectName();
  EXPECT_EQ(popup, QStringList({"Edit2", "Delete1", "RestPriorityall1", "SelectAll1"}));
}

// Each picture is drawn for the screen's scale, not blown up from a smaller one (on Windows,
// where the build draws them as bitmaps, a missing size would show as a smaller picture).
TEST_F(MainWindowTest, PicturesAreDrawnAtEveryScreenScale) {
  // Each icon is paired with the size it is shown at, in logical pixels: 32 for the window, 16 for
  // the toolbar.
  std::vector<std::pair<QIcon, int>> pictures{{form->windowIcon(), 32}};
  // Toolbar actions without a picture are passed over; a null icon would give an empty image.
  for (QAction* action : toolBar()->actions())
    if (!action->icon().isNull()) pictures.emplace_back(action->icon(), 16);
  // One window icon and seven toolbar pictures. Without this count, a picture that failed to load
  // would be skipped above and never noticed.
  ASSERT_EQ(pictures.size(), 8u);
  for (const auto& [icon, size] : pictures) {
    for (const qreal scale : {1.0, 1.25, 1.5, 2.0}) {
      // QIcon may return a pixmap smaller than the one asked for but never enlarges one, so the
      // size check below reveals a missing size: 16 at 1.25 must give 20 pixels, 32 at 1.5 must
      // give 48.
      const QImage image = icon.pixmap(QSize(size, size), scale).toImage();
      const int pixels = qRound(size * scale);
      ASSERT_EQ(image.size(), QSize(pixels, pixels)) << size << " at " << scale;
      // A fully transparent image would pass the size check, so at least one pixel must have some
      // opacity; both loops stop at the first one found.
      bool drawn = false;
      for (int y = 0; y < pixels && !drawn; ++y)
        for (int x = 0; x < pixels && !drawn; ++x) drawn = qAlpha(image.pixel(x, y)) > 0;
      EXPECT_TRUE(drawn) << size << " at " << scale;
    }
  }
}

TEST_F(MainWindowTest, TypedWordIsCleanedLoweredAndAdded) {
  typeText("Hello World");
  // The space is dropped and both capitals are lowered before the word is stored.
  EXPECT_EQ(shownCaptions(), std::vector<QString>{"helloworld"});
  EXPECT_EQ(priorities(), std::vector<int>{1});
  // With no file open, nothing follows the asterisk, hence the space at the end.
  EXPECT_EQ(shownTitle(), "Quillix - * ");
  EXPECT_EQ(shownStatus(), "Unsaved Changes... 1 word");
  EXPECT_TRUE(newWordEdit()->text().isEmpty());
  ASSERT_NE(form->document().currentWord(), nullptr);
  // Usage is the stored number and priority the shown one: a typed word starts at usage 24, which
  // the list shows as 1.
  EXPECT_EQ(form->document().currentWord()->usage, 24);
}

TEST_F(MainWindowTest, KeyFilterSwallowsReservedCharacters) {
  // The second argument leaves the text in the box without entering it, so what is missing was
  // stopped as it was typed and not by the cleaning that comes with adding a word.
  typeText(QStringLiteral("a{b|c}d~e\u00ACf"), false);
  EXPECT_EQ(newWordEdit()->text(), "abcdef");
}

TEST_F(MainWindowTest, PastedTextIsCleanedWholeAndOnlyAToZLowered) {
  // Longer than a line edit takes by default: none of it may be cut off.
  paste(newWordEdit(), QString(40000, QLatin1Char(' ')) + QStringLiteral("a{b}c|d~e\u00ACf"));
  // The first text goes in by the button and the second by the Return key, so both ways of adding
  // a word clean what was pasted.
  QTest::mouseClick(addWordButton(), Qt::LeftButton);
  paste(newWordEdit(), QStringLiteral("\u00C9COLE"));
  QTest::keyClick(newWordEdit(), Qt::Key_Return);
  // The first text loses its 40000 spaces and five reserved characters. In the second, C, O, L and
  // E are lowered while É, outside A to Z, keeps its case.
  EXPECT_EQ(listedWords(), (std::vector<QString>{"abcdef", QStringLiteral("\u00C9cole")}));
}

TEST_F(MainWindowTest, EmptyAndBlankTextsChangeNothingButTheBox) {
  typeText("");
  EXPECT_EQ(shownTitle(), "Quillix");
  // The blanks are first left in the box and then entered with the keypad's Enter key. They clean
  // to nothing, so no word is added, yet the box is still emptied.
  typeText("   ", false);
  QTest::keyClick(newWordEdit(), Qt::Key_Enter);
  EXPECT_TRUE(newWordEdit()->text().isEmpty());
  EXPECT_EQ(shownTitle(), "Quillix");
  EXPECT_EQ(shownStatus(), "New Dictionary 0 words");
  EXPECT_TRUE(listedWords().empty());
}

TEST_F(MainWindowTest, DuplicateIsDroppedButCounted) {
  typeText("hello");
  // A title the window would never set itself: if dropping the duplicate touched the title, the
  // marker would be gone.
  form->setTitle("marker");
  typeText("Hello");
  EXPECT_EQ(listedWords(), std::vector<QString>{"hello"});
  EXPECT_EQ(shownTitle(), "marker");
  EXPECT_EQ(shownStatus(), "Unsaved Changes... 1 word");
  EXPECT_TRUE(newWordEdit()->text().isEmpty());
  EXPECT_TRUE(messages.empty());
}

// A word takes two bytes per UTF-16 code unit, so 2040 letters of any script fill the image
// to 4094 bytes and 2041 are refused, however long their 8-bit forms are.
TEST_F(MainWindowTest, CapacityBoundaryIs2040LettersInEveryScript) {
  // One UTF-16 unit each, but one, two and three bytes in UTF-8, so a limit counted in 8-bit bytes
  // would differ between the rounds.
  for (const QString& letter :
       {QStringLiteral("a"), QStringLiteral("\u00E9"), QStringLiteral("\u4E2D")}) {
    SCOPED_TRACE(letter.toStdString());
    // New gives each letter an empty list to fill, and the messages of the round before must go
    // because the count below starts from zero.
    action("New1")->trigger();
    messages.clear();
    // One letter more than fits: two bytes on top of 4094 make 4096, which is already refused.
    newWordEdit()->setText(letter.repeated(2041));
    QTest::mouseClick(addWordButton(), Qt::LeftButton);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], std::make_pair(MessageKind::kInformation, kNoRoom));
    EXPECT_TRUE(listedWords().empty());
    // A refused word still changes the status text, though the count stays at zero.
    EXPECT_EQ(shownStatus(), "Unsaved Changes... 0 words");
    EXPECT_TRUE(newWordEdit()->text().isEmpty());

    newWordEdit()->setText(letter.repeated(2040));
    QTest::mouseClick(addWordButton(), Qt::LeftButton);
    EXPECT_EQ(listedWords(), std::vector<QString>{letter.repeated(2040)});
    // Still the one message from the refusal above; the word that fits adds none.
    EXPECT_EQ(messages.size(), 1u);
  }
}

TEST_F(MainWindowTest, RowsShowWordOrderWhateverTheListOrder) {
  loadWords({{u"Beta", 29}});  // loaded words keep their case
  for (const char* word : {"gamma", "alpha"}) typeText(word);
  form->refreshWordList();
  EXPECT_EQ(shownCaptions(), (std::vector<QString>{"alpha", "Beta", "gamma"}));
  EXPECT_EQ(priorities(), (std::vector<int>{1, 29, 1}));
  // Row 1 shows Beta, which was loaded first and so sits at position 0 of the list, ahead of gamma
  // and alpha. A row's place and its word's position are separate numbers.
  EXPECT_EQ(hiddenPosition(1), 0u);
  // Setting the field does not by itself reorder the rows, so the test calls refreshWordList after
  // it, as a click on the header would not require.
  form->sortDescending = true;
  form->refreshWordList();
  EXPECT_EQ(shownCaptions(), (std::vector<QString>{"gamma", "Beta", "alpha"}));
}

TEST_F(MainWindowTest, DeleteWordsRemovesCheckedRowsOnly) {
  for (const char* word : {"one", "two", "three"}) typeText(word);
  QAbstractItemModel* rows = wordListView()->model();
  // The row numbers follow word order and not typing order, so rows 0 and 2 are "one" and "two".
  rows->setData(rows->index(0, 0), Qt::Checked, Qt::CheckStateRole);  // rows: one, three, two
  rows->setData(rows->index(2, 0), Qt::Checked, Qt::CheckStateRole);
  // Set to false so that the check below can tell that the deletion put it back to true.
  form->selectAllPending = false;
  form->deleteWordFromList();
  EXPECT_EQ(listedWords(), std::vector<QString>{"three"});
  EXPECT_EQ(shownStatus(), "Unsaved Changes... 1 word");
  EXPECT_EQ(shownTitle(), "Quillix - * ");
  EXPECT_TRUE(form->selectAllPending);
  // "three" was typed last and is the current word. It moved from position 2 to 0 when the others
  // went, and currentWord must point at its new place.
  EXPECT_EQ(form->document().currentWord(), &form->document().words().at(0));
  // No box is checked any more, so a second call must leave the remaining word alone.
  form->deleteWordFromList();
  EXPECT_EQ(listedWords(), std::vector<QString>{"three"});
}

TEST_F(MainWindowTest, ResetAllToBaseChangesOnlyUsages) {
  loadWords({{u"top", 29}});
  // A title without the asterisk, so the last check shows that resetting priorities does not mark
  // the dictionary as changed.
  form->setTitle("Quillix - a.udb");
  form->resetAllToBase();
  EXPECT_EQ(priorities(), std::vector<int>{1});
  EXPECT_EQ(shownTitle(), "Quillix - a.udb");
}

// Counts the status tips that reach the window, so a test knows its hovering sent some.
class StatusTipCounter : public QObject {
 public:
  // A filter on the application object sees events before their receivers do, whichever widget
  // they are sent to.
  explicit StatusTipCounter(QObject* window) : window_(window) { qApp->installEventFilter(this); }
  ~StatusTipCounter() override { qApp->removeEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The filter sees every object's events, so only tips addressed to the window itself are
    // counted.
    if (watched == window_ && event->type() == QEvent::StatusTip) ++count;
    // Returning false lets the event go on to the window. Swallowing it here would protect the
    // status text and make the test prove nothing.
    return false;
  }

 private:
  // Only compared with the receiver of an event, neither used nor owned.
  QObject* window_;
};

// Hovering menu items makes Qt send the window their status tips, empty ones included, which
// would wipe a main window's status bar; the status text must survive every hover.
TEST_F(MainWindowTest, StatusTextSurvivesHoveringMenusAndToolbar) {
  typeText("hello");
  // Made after the typing, so it counts only the tips sent by the hovering below.
  const StatusTipCounter tips(form.get());
  for (QToolButton* button : toolBar()->findChildren<QToolButton*>()) QTest::mouseMove(button);
  auto* bar = find<QMenuBar>("MainMenu1");
  for (QMenu* menu : {find<QMenu>("File1"), find<QMenu>("Options1")}) {
    // The menu is opened by a real click on its title; actionGeometry gives the title's place in
    // the bar's own coordinates, which mouseClick expects.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    ASSERT_TRUE(menu->isVisible());
    for (QAction* item : menu->actions())
      QTest::mouseMove(menu, menu->actionGeometry(item).center());
    // An open menu takes the mouse, so it has to close before the next title can be clicked.
    QTest::keyClick(menu, Qt::Key_Escape);
  }
  // Without at least one tip delivered, the status check below would pass without having tested
  // anything.
  EXPECT_GT(tips.count, 0);
  EXPECT_EQ(shownStatus(), "Unsaved Changes... 1 word");
}

TEST_F(MainWindowTest, ReadDictionarySkipsDuplicatesAndReportsTheFileCount) {
  const QString path = tempPath("dupes.udb");
  // Three entries with "hello" twice, at usages 0 and 300, so the priority shown tells which of
  // the two was kept.
  writeFile(path,
            header(4096, 15, 3) + entry(0, "hello") + entry(100, "world") + entry(300, "hello"));
  setCurrentFile(path);
  form->readDictionary(path);
  EXPECT_EQ(shownCaptions(), (std::vector<QString>{"hello", "world"}));
  // The first "hello" wins: its usage 0 shows as 1, while usage 100 of "world" shows as 10.
  EXPECT_EQ(priorities(), (std::vector<int>{1, 10}));
  // The status counts the repeated entry too, although only two rows are shown.
  EXPECT_EQ(shownStatus(), "Loaded 3 words");
  EXPECT_EQ(shownTitle(), "Quillix - * dupes.udb");
}

TEST_F(MainWindowTest, MissingFileEmptiesTheListAndShowsTheError) {
  // A word is put in the list first, so that an empty list afterwards shows the failed read
  // cleared it.
  typeText("hello");
  const QString missing = tempPath("missing.udb");
  form->readDictionary(missing);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].first, MessageKind::kError);
  EXPECT_TRUE(listedWords().empty());
  EXPECT_EQ(rowCount(), 0);
  EXPECT_EQ(shownStatus(), "Loaded 0 words");
}

TEST_F(MainWindowTest, LoadedHelloIsNotLoweredSoTypingHelloAddsHelloBesideIt) {
  const QString source = tempPath("hello.udb");
  writeFile(source, header(4096, 15, 1) + entry(24, "Hello"));
  setCurrentFile(source);
  form->readDictionary(source);
  // Typing lowers the word to "hello", and words that differ in case are not duplicates, so it
  // joins the loaded "Hello".
  typeText("Hello");
  EXPECT_EQ(listedWords(), (std::vector<QString>{"Hello", "hello"}));
  EXPECT_EQ(shownStatus(), "Unsaved Changes... 2 words");
  EXPECT_TRUE(messages.empty());
}

// New empties the list but keeps the header values that saving does not recompute, and the
// direction of the word order.
TEST_F(MainWindowTest, NewKeepsTheLoadedHeaderValuesAndTheSortDirection) {
  const QString source = tempPath("carried.udb");
  // Values other than the 4096 and 15 of a new window, so the saved file shows whether New kept
  // them.
  writeFile(source, header(1234, 7, 1) + entry(24, "Hello"));
  setCurrentFile(source);
  form->readDictionary(source);
  clickHeader(0);  // descending
  QTest::mouseClick(find<QToolButton>("ToolButton1"), Qt::LeftButton);
  ASSERT_EQ(shownTitle(), "Quillix");
  ASSERT_TRUE(listedWords().empty());

  for (const char* word : {"beta", "alpha", "gamma"}) typeText(word);
  EXPECT_EQ(shownCaptions(), (std::vector<QString>{"gamma", "beta", "alpha"}));
  const QString target = tempPath("out.udb");
  // Queued before the click, because the file dialog is answered while the click is still being
  // handled.
  dialogAnswers.push_back(target);
  QTest::mouseClick(find<QToolButton>("ToolButton7"), Qt::LeftButton);  // no file: Save asks
  const QByteArray saved = readFile(target);
  ASSERT_EQ(saved.size(), 4096);
  // A fresh window saves the same words with 4096 and 15; the checksum also counts the values.
  const QByteArray fresh = udb::oracleImage({u"beta", u"alpha", u"gamma"});
  // Reads a 16-bit number with its low byte first. The casts to an unsigned byte matter because
  // char may be signed, and a byte above 127 would then spread its sign over the upper bits.
  const auto valueAt = [](const QByteArray& bytes, int offset) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[offset]) |
                                      static_cast<std::uint8_t>(bytes[offset + 1]) << 8);
  };
  // Both lead and middle values are part of the sum, so swapping them in shifts it by 1234 + 7 -
  // 4096 - 15 = -2870; the cast keeps the result in 16 bits.
  const auto checksum = static_cast<std::uint16_t>(valueAt(fresh, 2) - 4096 - 15 + 1234 + 7);
  // The ten header bytes are five 16-bit fields: lead value, checksum, a field equal in both
  // files, middle value, and another equal field.
  EXPECT_EQ(saved.left(10),
            value(1234) + value(checksum) + fresh.mid(4, 2) + value(7) + fresh.mid(8, 2));
  // The words are stored in the order typed, not in the descending order shown, so everything
  // after the header equals the fresh image.
  EXPECT_EQ(saved.mid(10), fresh.mid(10));
  EXPECT_EQ(shownTitle(), "Quillix - out.udb");
  EXPECT_EQ(shownStatus(), "File Saved, 3 words");
}

TEST_F(MainWindowTest, SaveOverALongerFileLeavesExactly4096Bytes) {
  const QString target = tempPath("long.udb");
  // Longer than an image, so a save that only wrote over the start would leave the old tail
  // behind.
  writeFile(target, QByteArray(10000, 'x'));
  // The checksum is part of the header that padFile writes, so it is worked out first.
  ASSERT_TRUE(form->calcFileChecksum());
  form->padFile(target);
  const QByteArray saved = readFile(target);
  EXPECT_EQ(saved.size(), 4096);
  // Bytes 2 and 3 hold the checksum 0x100f, which is 4096 + 15: with no words, only the header
  // values count.
  EXPECT_EQ(saved.left(10), QByteArray::fromHex("00100f1000000f000000"));
  EXPECT_EQ(shownStatus(), "File Saved, 0 words");
}

TEST_F(MainWindowTest, FailedSaveChangesNoWindowTextAndNoFile) {
  // An ordinary file used as a folder in the path below, so that opening the target must fail.
  const QString blocker = tempPath("plain-file");
  writeFile(blocker, "keep");
  setCurrentFile("/previous.udb");
  typeText("hello");
  ASSERT_TRUE(form->calcFileChecksum());
  form->padFile(blocker + "/inside.udb");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].first, MessageKind::kError);
  // The title keeps both the asterisk and the earlier name, since the word is still unsaved.
  EXPECT_EQ(shownTitle(), "Quillix - * previous.udb");
  EXPECT_EQ(shownStatus(), "Unsaved Changes... 1 word");
  EXPECT_EQ(openFileName(), "/previous.udb");
  EXPECT_EQ(readFile(blocker), "keep");
}

TEST_F(MainWindowTest, ChecksumThatDoesNotFitIsRefusedWithItsMessage) {
  t9::WordList words;
  for (int i = 0; i < 80; ++i) {
    // The last two letters are the remainder and quotient of i by 26, so no two words are equal
    // and loading drops none as a duplicate: 0 ends in "aa", 27 in "bb", 79 in "bd".
    words.append(24, u"aaaaaa" + std::u16string{char16_t(u'a' + i % 26), char16_t(u'a' + i / 26)});
  }
  t9::DictionaryHeader header;
  // An arbitrary mark: finding 77 again at the end shows that a refused calculation leaves the
  // header's checksum as it was.
  header.checksum = 77;
  header.wordCount = 80;
  const QString path = tempPath("eighty.udb");
  writeFile(path, udb::encodedImage(header, words));
  form->readDictionary(path);
  EXPECT_FALSE(form->calcFileChecksum());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].first, MessageKind::kPlain);
  EXPECT_TRUE(messages[0].second.startsWith("Unable to calculate Priority Checksum\r\n"));
  EXPECT_EQ(form->document().header().checksum, 77);
}

TEST_F(MainWindowTest, HelpItemIsDisabledWithoutTheHelpFile) {
  // The test binary's folder holds no help file unless a test puts one there.
  if (QFile::exists(platform::fileBesideExecutable("QUILLIX.HLP"))) GTEST_SKIP();
  EXPECT_FALSE(action("QuillixHelp1")->isEnabled());
  // The command is run as well, since a disabled menu item alone would not show what the command
  // does without the file.
  runHelpCommand();
  EXPECT_EQ(form->findChild<QTextBrowser*>("HelpWindow"), nullptr);
}

TEST_F(MainWindowTest, AboutBoxIsMadeAfreshForEachShowing) {
  // QPointer turns null when its object is destroyed, which lets the checks at the end ask about
  // boxes that are gone.
  std::vector<QPointer<AboutDialog>> shown;
  for (int i = 0; i < 2; ++i) {
    // Scheduled before the trigger, because showing the modal box holds up the test until it
    // closes; the timer fires inside the box's own event loop.
    QTimer::singleShot(0, [&shown] {
      auto* box = qobject_cast<AboutDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->windowTitle(), "About");
      EXPECT_EQ(findIn<QLabel>(*box, "ProductName")->text(), "Quillix");
      EXPECT_EQ(findIn<QLabel>(*box, "Version")->text(), "1.2");
      EXPECT_EQ(unnamedControls(box), std::vector<QString>{});
      shown.emplace_back(box);
      // Closing the box here is what lets the trigger below return.
      QTest::keyClick(box, Qt::Key_Return);  // OK is the default button
    });
    action("About1")->trigger();
  }
  // An ASSERT inside the lambda leaves only the lambda, so this count confirms that both showings
  // got as far as being recorded.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_TRUE(shown[0].isNull());
  EXPECT_TRUE(shown[1].isNull());
}

TEST_F(MainWindowTest, AboutBoxCarriesTheLicenceNoticeAndShowsTheLicence) {
  // Set near the end of the lambda, so a check that left it early, or a box that never came up,
  // fails the test below.
  bool shown = false;
  QTimer::singleShot(0, [&shown] {
    auto* box = qobject_cast<AboutDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(findIn<QLabel>(*box, "Copyright")->text(), "Copyright © 2026 The Quillix developers");
    EXPECT_TRUE(findIn<QLabel>(*box, "Warranty")->text().contains("ABSOLUTELY NO WARRANTY"));
    EXPECT_TRUE(
        findIn<QLabel>(*box, "Warranty")
            ->text()
            .contains("free software under the GNU General Public License, version 3 or later"));
    EXPECT_EQ(box->findChild<QLabel*>("HelpLanguage"),
              nullptr);  // the help is in the box's own language
    // The box grew to hold the notice: nothing of it lies outside.
    for (const QWidget* control : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      // A child that is a window of its own has its geometry in screen coordinates, which cannot
      // be compared with the box's rectangle.
      if (control->isWindow()) continue;
      EXPECT_TRUE(box->rect().contains(control->geometry())) << control->objectName().toStdString();
    }
    QTest::mouseClick(findIn<QPushButton>(*box, "LicenseButton"), Qt::LeftButton);
    const auto* licenceWindow = box->findChild<QPlainTextEdit*>("LicenseWindow");
    ASSERT_NE(licenceWindow, nullptr);
    EXPECT_TRUE(licenceWindow->isVisible());
    const QString licence = licenceWindow->toPlainText();
    // Only the first 200 characters go into a failure message, as the licence is long.
    EXPECT_TRUE(licence.contains("GNU GENERAL PUBLIC LICENSE")) << licence.left(200).toStdString();
    EXPECT_TRUE(licence.contains("Version 3, 29 June 2007"));
    shown = true;
    QTest::keyClick(box, Qt::Key_Return);  // OK is still the default button
  });
  action("About1")->trigger();
  EXPECT_TRUE(shown);
}

TEST_F(MainWindowTest, ExitClosesWithoutAQuestion) {
  typeText("unsaved");
  action("Exit1")->trigger();
  EXPECT_FALSE(form->isVisible());
  // A question would have been recorded here; the unsaved word is given up without one.
  EXPECT_TRUE(messages.empty());
}

}  // namespace
