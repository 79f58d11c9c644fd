// SPDX-License-Identifier: GPL-3.0-or-later
// The Edit Word dialog, opened from the list's popup and driven with real key and mouse
// events while it runs modally.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "app/EditWordDialog.h"
#include "app/TrackBar.h"
#include "core/DictionaryFile.h"
#include "core/Priority.h"
#include "support/WindowTest.h"

namespace {

// Tests compare this text whole, so the \r\n break and the exact spacing count as part of the
// message.
const QString kCapacityMessage =
    "Not enough space in Dictionary to add a word of that length!\r\nPlease delete one or more "
    "words and try again";

// Each test loads or types words, then passes editWord a function that acts on the open dialog.
// The dialog is modal, so those steps run inside its event loop while the triggering action is
// still waiting. Checks on the list, the stored usages and the collected messages mostly follow
// once editWord has returned and the dialog is gone.
class EditWordTest : public WindowTest {
 protected:
  // Selects the word's row, opens the dialog with "Edit" and runs `steps` in it. Returns true
  // when the steps left the dialog closed; a dialog still open is then cancelled.
  bool editWord(const QString& caption, const std::function<void(EditWordDialog&)>& steps) {
    // The check reports a missing row but does not stop the function, and an ASSERT cannot be used
    // where a bool is returned, so the return below keeps clickRow from being asked for a row that
    // is not there.
    EXPECT_GE(rowOf(caption), 0) << caption.toStdString();
    if (rowOf(caption) < 0) return false;
    clickRow(caption);
    bool ran = false;
    bool closed = false;
    // The steps are queued before the action is triggered, because trigger() does not return until
    // the modal dialog has closed. The timer fires once the dialog's own event loop runs.
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<EditWordDialog*>(QApplication::activeModalWidget());
      // With no modal dialog, or one of another type, `ran` stays false and the check after
      // trigger() reports it.
      if (!dialog) return;
      ran = true;
      // A tool window counts as active with its owner; wait until it really has the keys.
      EXPECT_TRUE(QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }));
      steps(*dialog);
      // Read before the clean-up below, so the result tells whether the steps closed the dialog,
      // not whether it ended up closed. Left open, the dialog would keep trigger() from returning
      // and the test would hang.
      closed = !dialog->isVisible();
      if (!closed) dialog->close();
    });
    action("Edit2")->trigger();
    EXPECT_TRUE(ran) << "the dialog did not open";
    return closed;
  }

  // Goes through key events rather than setText, so the box's own key handling sees each
  // character. An empty text types nothing and leaves the box cleared.
  static void replaceText(EditWordDialog& dialog, const QString& text) {
    QTest::keyClick(findIn<QLineEdit>(dialog, "Edit1"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(findIn<QLineEdit>(dialog, "Edit1"), Qt::Key_Backspace);
    QTest::keyClicks(findIn<QLineEdit>(dialog, "Edit1"), text);
  }

  static void save(EditWordDialog& dialog) {
    QTest::mouseClick(findIn<QPushButton>(dialog, "Button1"), Qt::LeftButton);
  }

  // The usages come in the document's order, the order the tests expect from listedWords too, so
  // position i in both speaks of the same word.
  std::vector<std::uint16_t> storedUsages() const {
    std::vector<std::uint16_t> usages;
    for (std::size_t i = 0; i < form->document().words().count(); ++i)
      usages.push_back(form->document().words().at(i).usage);
    return usages;
  }
};

TEST_F(EditWordTest, OpensAsAFixedToolWindowCentredOnTheMainWindow) {
  typeText("alpha");
  editWord("alpha", [&](EditWordDialog& dialog) {
    EXPECT_EQ(dialog.objectName(), "Form2");
    EXPECT_EQ(dialog.windowTitle(), " Edit word");
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::Tool));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(dialog.minimumSize(), QSize(138, 125));
    EXPECT_EQ(dialog.maximumSize(), QSize(138, 125));
    // Centres are whole pixels, so halving an odd size such as the height of 125 loses half a
    // pixel; the two pixels allowed cover such rounding.
    EXPECT_LE((dialog.frameGeometry().center() - form->frameGeometry().center()).manhattanLength(),
              2);
    EXPECT_EQ(QApplication::focusWidget(), findIn<QLineEdit>(dialog, "Edit1"));
    EXPECT_TRUE(findIn<QLineEdit>(dialog, "Edit2")->isReadOnly());
    // The dialog is on screen while the steps run, so isVisible() being false means that the
    // control itself is hidden.
    EXPECT_FALSE(findIn<QLineEdit>(dialog, "Edit3")->isVisible());
    EXPECT_FALSE(findIn<QLabel>(dialog, "Label5")->isVisible());
    EXPECT_EQ(findIn<TrackBar>(dialog, "TrackBar1")->ticks(), (std::set<int>{1, 8, 29}));
    EXPECT_EQ(dialog.findChild<QLabel*>("Label3")->text(), "Low");
    EXPECT_EQ(unnamedControls(&dialog), std::vector<QString>{});
    EXPECT_EQ(dialog.findChild<QLabel*>("Label4")->text(), "High");
  });
}

TEST_F(EditWordTest, TabOrderRunsFromTheWordBoxToCancel) {
  typeText("alpha");
  editWord("alpha", [&](EditWordDialog& dialog) {
    // The walk starts at the word box, which has the focus on opening. Each Tab goes to whichever
    // control holds the focus, so every step depends on the one before. The read-only Edit2 is
    // still a stop.
    for (QWidget* next : std::initializer_list<QWidget*>{
             findIn<QLineEdit>(dialog, "Edit2"), findIn<TrackBar>(dialog, "TrackBar1"),
             findIn<QPushButton>(dialog, "Button1"), findIn<QPushButton>(dialog, "Button2")}) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
  });
}

TEST_F(EditWordTest, OpensWithTheWordsPriorityOnBoxAndSlider) {
  // 1 and 29 are the two ends of the slider, so a value clamped or shifted by one would show here.
  loadWords({{u"low", 1}, {u"top", 29}});
  for (const auto& [word, priority] : {std::pair{"low", 1}, std::pair{"top", 29}}) {
    // Init-captures: clang 14 (clang-tidy's) cannot capture a structured binding itself.
    editWord(word, [&, word = word, priority = priority](EditWordDialog& dialog) {
      EXPECT_EQ(findIn<QLineEdit>(dialog, "Edit1")->text(), word);
      EXPECT_EQ(findIn<QLineEdit>(dialog, "Edit2")->text(), QString::number(priority));
      EXPECT_EQ(findIn<TrackBar>(dialog, "TrackBar1")->value(), priority);
    });
  }
}

TEST_F(EditWordTest, WarningShowsExactlyAboveFifteen) {
  loadWords({{u"fifteen", 15}, {u"sixteen", 16}});
  editWord("fifteen", [&](EditWordDialog& dialog) {
    EXPECT_FALSE(findIn<QLabel>(dialog, "Label5")->isVisible());
  });
  editWord("sixteen", [&](EditWordDialog& dialog) {
    EXPECT_TRUE(findIn<QLabel>(dialog, "Label5")->isVisible());
    EXPECT_EQ(findIn<QLabel>(dialog, "Label5")->text(), "WARNING!");
    // One step left takes 16 to 15 and hides the warning, one step right brings it back: it
    // follows the slider while the dialog is open and is not fixed at opening.
    QTest::keyClick(findIn<TrackBar>(dialog, "TrackBar1"), Qt::Key_Left);
    EXPECT_EQ(findIn<QLineEdit>(dialog, "Edit2")->text(), "15");
    EXPECT_FALSE(findIn<QLabel>(dialog, "Label5")->isVisible());
    QTest::keyClick(findIn<TrackBar>(dialog, "TrackBar1"), Qt::Key_Right);
    EXPECT_TRUE(findIn<QLabel>(dialog, "Label5")->isVisible());
  });
}

TEST_F(EditWordTest, SaveWithoutEditsLeavesEverythingAsItWas) {
  // A capital and characters beyond any 8-bit code page must not count as edits.
  loadWords({{u"Hello", 3}, {u"\u65E5\u672C\u8A9E", 7}, {u"world", 5}});
  const std::vector<QString> words = listedWords();
  const std::vector<std::uint16_t> usages = storedUsages();
  const QString title = shownTitle();
  const QString status = shownStatus();
  // "Hello" would be cleaned to "hello" if it were stored again, so an unchanged box has to be
  // judged against the word as loaded. Both rounds compare with the same snapshot, which also
  // shows that the first left nothing behind.
  for (const QString& caption : {QString("Hello"), QString::fromUtf16(u"\u65E5\u672C\u8A9E")}) {
    EXPECT_TRUE(editWord(caption, [&](EditWordDialog& dialog) { save(dialog); }))
        << caption.toStdString();
    EXPECT_EQ(listedWords(), words);
    EXPECT_EQ(storedUsages(), usages);
    EXPECT_EQ(shownTitle(), title);
    EXPECT_EQ(shownStatus(), status);
  }
}

TEST_F(EditWordTest, ChangingOnlyThePriorityMovesTheCleanedWordToTheEnd) {
  loadWords({{u"Hello", 3}, {u"world", 5}});
  // The priority goes from 3 to 4. The word is taken out and added again under the word rules,
  // which put it in lower case and at the end, while "world" keeps its 5.
  EXPECT_TRUE(editWord("Hello", [&](EditWordDialog& dialog) {
    QTest::keyClick(findIn<TrackBar>(dialog, "TrackBar1"), Qt::Key_Right);
    save(dialog);
  }));
  EXPECT_EQ(listedWords(), (std::vector<QString>{"world", "hello"}));
  EXPECT_EQ(storedUsages(),
            (std::vector<std::uint16_t>{t9::usageOfPriority(5), t9::usageOfPriority(4)}));
  EXPECT_EQ(shownStatus(), "Unsaved Changes... 2 words");
}

TEST_F(EditWordTest, APriorityChangeOfAWordWhoseCleanFormExistsDropsIt) {
  loadWords({{u"Hello", 3}, {u"hello", 7}, {u"world", 5}});
  // "Hello" is taken out, and its cleaned form "hello" is already listed with priority 7. The
  // listed word stays with its 7, the new priority 4 is not carried over, and no message appears.
  EXPECT_TRUE(editWord("Hello", [&](EditWordDialog& dialog) {
    QTest::keyClick(findIn<TrackBar>(dialog, "TrackBar1"), Qt::Key_Right);
    save(dialog);
  }));
  EXPECT_EQ(listedWords(), (std::vector<QString>{"hello", "world"}));
  EXPECT_EQ(storedUsages(),
            (std::vector<std::uint16_t>{t9::usageOfPriority(7), t9::usageOfPriority(5)}));
  EXPECT_TRUE(messages.empty());
}

TEST_F(EditWordTest, TextOfAnotherWordIsRefusedAndTheDialogStaysOpen) {
  typeText("alpha");
  typeText("beta");
  // False is expected: the refusal leaves the dialog open with the typed text in it, and editWord
  // then closes it.
  EXPECT_FALSE(editWord("alpha", [&](EditWordDialog& dialog) {
    replaceText(dialog, "beta");
    save(dialog);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(findIn<QLineEdit>(dialog, "Edit1")->text(), "beta");
  }));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].first, platform::MessageKind::kPlain);
  EXPECT_EQ(messages[0].second, "Word already exists!");
  EXPECT_EQ(listedWords(), (std::vector<QString>{"alpha", "beta"}));
}

TEST_F(EditWordTest, ACaseVariantPassesTheDialogAndTheWordRulesDecide) {
  typeText("alpha");
  typeText("beta");
  // "Beta" is not the same text as "beta", so the dialog lets it pass. "alpha" is taken out, the
  // new text is cleaned to "beta", which is already there, and one word remains.
  EXPECT_TRUE(editWord("alpha", [&](EditWordDialog& dialog) {
    replaceText(dialog, "Beta");
    save(dialog);
  }));
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(listedWords(), (std::vector<QString>{"beta"}));
}

TEST_F(EditWordTest, AnEmptiedWordBoxRemovesTheWordAndKeepsTheWindowTexts) {
  loadWords({{u"alpha", 3}, {u"beta", 4}});
  const QString title = shownTitle();
  const QString status = shownStatus();
  EXPECT_TRUE(editWord("alpha", [&](EditWordDialog& dialog) {
    replaceText(dialog, "");
    save(dialog);
  }));
  EXPECT_EQ(listedWords(), (std::vector<QString>{"beta"}));
  EXPECT_EQ(shownTitle(), title);
  EXPECT_EQ(shownStatus(), status);
}

// QDialog by default lets Return press a default button and Escape reject the dialog. Here both
// keys must do nothing, whether the focus is in the word box or on a button.
TEST_F(EditWordTest, WordBoxSwallowsReservedKeysAndEnterOrEscapePressNothing) {
  typeText("alpha");
  EXPECT_FALSE(editWord("alpha", [&](EditWordDialog& dialog) {
    replaceText(dialog, QString::fromUtf16(u"a{b|c}d~e\u00ACf"));
    EXPECT_EQ(findIn<QLineEdit>(dialog, "Edit1")->text(), "abcdef");
    QTest::keyClick(findIn<QLineEdit>(dialog, "Edit1"), Qt::Key_Return);
    QTest::keyClick(findIn<QLineEdit>(dialog, "Edit1"), Qt::Key_Escape);
    QTest::keyClick(findIn<QPushButton>(dialog, "Button1"), Qt::Key_Return);
    QTest::keyClick(findIn<QPushButton>(dialog, "Button2"), Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
  }));
  EXPECT_EQ(listedWords(), (std::vector<QString>{"alpha"}));
  EXPECT_TRUE(messages.empty());
}

TEST_F(EditWordTest, CancelAndTheCloseBoxChangeNothing) {
  typeText("alpha");
  typeText("beta");
  // Both ways out are tried after a real edit, first of the text and then of the slider, so a
  // change written before Save would show in the list or in the usages.
  EXPECT_TRUE(editWord("alpha", [&](EditWordDialog& dialog) {
    replaceText(dialog, "gamma");
    QTest::mouseClick(findIn<QPushButton>(dialog, "Button2"), Qt::LeftButton);
  }));
  EXPECT_TRUE(editWord("alpha", [&](EditWordDialog& dialog) {
    QTest::keyClick(findIn<TrackBar>(dialog, "TrackBar1"), Qt::Key_End);
    dialog.close();  // what the close box does
  }));
  EXPECT_EQ(listedWords(), (std::vector<QString>{"alpha", "beta"}));
  EXPECT_EQ(storedUsages(), (std::vector<std::uint16_t>{t9::kBaseUsage, t9::kBaseUsage}));
}

// A dictionary of beta, alpha, gamma and a long filler, 4054 bytes: alpha may grow to 25
// letters (4094 bytes) but not to 26.
class EditWordCapacityTest : public EditWordTest {
 protected:
  // "alpha" stands second, not last, so a word taken out and put back at the end can be told from
  // one that was left in place.
  void SetUp() override {
    EditWordTest::SetUp();
    loadWords({{u"beta", 2}, {u"alpha", 6}, {u"gamma", 3}, {std::u16string(2000, u'x'), 1}});
  }

  const QString filler = QString(2000, QLatin1Char('x'));
  // One letter too many: 21 letters more than "alpha" at two bytes each make 4054 + 42 = 4096
  // bytes, and that is already refused.
  const QString tooLong = QString(26, QLatin1Char('a'));

  // The ASSERT leaves only this helper, so the calling test goes on after a wrong count. The kind
  // is checked too, since the message for an existing word is of kind kPlain.
  void expectCapacityMessages(std::size_t count) const {
    ASSERT_EQ(messages.size(), count);
    for (const auto& [kind, text] : messages) {
      EXPECT_EQ(kind, platform::MessageKind::kInformation);
      EXPECT_EQ(text, kCapacityMessage);
    }
  }
};

TEST_F(EditWordCapacityTest, TheLongestFittingTextIsSaved) {
  EXPECT_TRUE(editWord("alpha", [&](EditWordDialog& dialog) {
    // 20 letters more than "alpha" add 40 bytes: 4054 + 40 = 4094, which still fits.
    replaceText(dialog, QString(25, QLatin1Char('a')));
    save(dialog);
  }));
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(listedWords(), (std::vector<QString>{"beta", "gamma", filler, QString(25, 'a')}));
}

// A Save that changes the list rebuilds the rows once, whatever it ends in; one that changes
// nothing leaves them alone.
TEST_F(EditWordCapacityTest, EachSaveRebuildsTheRowsAtMostOnce) {
  // "alphabet" replaces the word in one rebuild, not one for the removal and one for the addition.
  // "{}" is pasted because typed braces are swallowed. "beta" is refused and "alpha" is unchanged,
  // so neither touches the rows. The too long text counts once although the old word goes out and
  // comes back.
  struct Case {
    QString pasted;
    int resets;
  } cases[] = {{"alphabet", 1}, {"{}", 1}, {"beta", 0}, {"alpha", 0}, {tooLong, 1}};
  for (const Case& edit : cases) {
    // Each case starts from the same four words. The spy is made after the load, so the rebuild
    // caused by loading is not counted.
    loadWords({{u"beta", 2}, {u"alpha", 6}, {u"gamma", 3}, {std::u16string(2000, u'x'), 1}});
    QSignalSpy resets(wordListView()->model(), &QAbstractItemModel::modelReset);
    editWord("alpha", [&](EditWordDialog& dialog) {
      paste(findIn<QLineEdit>(dialog, "Edit1"), edit.pasted);
      save(dialog);
    });
    EXPECT_EQ(resets.count(), edit.resets) << edit.pasted.toStdString();
  }
}

TEST_F(EditWordCapacityTest, TooLongTextPutsTheOldWordBackAtTheEndAndCancelKeepsIt) {
  // Longer than a line edit takes by default: the box keeps all of it.
  const QString pasted(40000, QLatin1Char('a'));
  EXPECT_TRUE(editWord("alpha", [&](EditWordDialog& dialog) {
    paste(findIn<QLineEdit>(dialog, "Edit1"), pasted);
    save(dialog);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(findIn<QLineEdit>(dialog, "Edit1")->text(), pasted);
    // The refused Save has already moved "alpha" to the end. Cancel only closes the dialog and
    // does not restore the old order.
    QTest::mouseClick(findIn<QPushButton>(dialog, "Button2"), Qt::LeftButton);
  }));
  expectCapacityMessages(1);
  EXPECT_EQ(listedWords(), (std::vector<QString>{"beta", "gamma", filler, "alpha"}));
  EXPECT_EQ(form->document().words().at(3).usage, t9::usageOfPriority(6));
  EXPECT_EQ(shownCaptions().size(), 4u);
}

TEST_F(EditWordCapacityTest, AFurtherSaveTakesOutOnlyTheReAddedOldWord) {
  EXPECT_TRUE(editWord("alpha", [&](EditWordDialog& dialog) {
    replaceText(dialog, tooLong);
    save(dialog);
    // After the first refusal the order is beta, gamma, filler, alpha. "alpha" has gone from index
    // 1 to index 3, so a second Save that still removed index 1 would take out "gamma".
    save(dialog);
    EXPECT_EQ(listedWords(), (std::vector<QString>{"beta", "gamma", filler, "alpha"}));
    replaceText(dialog, "alphabet");
    save(dialog);
  }));
  expectCapacityMessages(2);
  EXPECT_EQ(listedWords(), (std::vector<QString>{"beta", "gamma", filler, "alphabet"}));
  EXPECT_EQ(form->document().words().at(3).usage, t9::usageOfPriority(6));
}

// The old word was in the list a moment before a refused Save, so it always comes back as it
// was (text, usage), at the end, even where the word rules would refuse it as a new word.
TEST_F(EditWordTest, ARefusedSaveNeverLosesTheOldWord) {
  const std::u16string filler(2000, u'x');
  // Each case breaks a different rule for new words. In the first, the text alone is 4006 units or
  // 8012 bytes, so not even the old word would fit. In the second, "Hello" cleans to a word
  // already listed. In the third, cleaning would change the text.
  const struct {
    const char* label;
    std::vector<LoadedWord> loaded;
    std::u16string edited;
    std::vector<QString> after;  // the list after the refused Save, edited word last
  } cases[] = {
      {"loaded dictionary over 4096 bytes",
       {{u"alpha", 6}, {filler, 1}, {filler + u"y", 1}},
       u"alpha",
       {"2000 units", "2001 units", "alpha"}},
      {"its cleaned form is in the list",
       {{u"Hello", 6}, {u"hello", 4}, {filler, 1}},
       u"Hello",
       {"hello", "2000 units", "Hello"}},
      {"characters the rules would strip",
       {{u"a b{c", 6}, {filler, 1}},
       u"a b{c",
       {"2000 units", "a b{c"}},
  };
  // Long fillers show as their length, so a failure stays readable.
  const auto shortWords = [this] {
    std::vector<QString> words = listedWords();
    for (QString& word : words)
      if (word.size() > 100) word = QStringLiteral("%1 units").arg(word.size());
    return words;
  };
  for (const auto& [label, loaded, edited, after] : cases) {
    SCOPED_TRACE(label);
    loadWords(loaded);
    // The messages gather across the rounds, and each case expects exactly two of its own.
    messages.clear();
    // Two refused Saves: the second takes out the word put back by the first, and no other.
    EXPECT_TRUE(editWord(wordToQString(edited), [&, &after = after](EditWordDialog& dialog) {
      // The filler takes 4000 bytes and these forty letters 80 more, which leaves too little room
      // for the rest of the file, so the Save is refused in the smallest case as well.
      replaceText(dialog, QString(40, QLatin1Char('h')));
      save(dialog);
      EXPECT_EQ(shortWords(), after);
      save(dialog);
      QTest::mouseClick(findIn<QPushButton>(dialog, "Button2"), Qt::LeftButton);
    }));
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_EQ(shortWords(), after);
    // The word put back is last in the list, and it was loaded with priority 6 in each case.
    EXPECT_EQ(storedUsages().back(), t9::usageOfPriority(6));
    EXPECT_EQ(shownTitle(), "Quillix - * words.udb");
    // A refused Save still counts as a change, because the old word has moved to the end.
    EXPECT_EQ(shownStatus(), QStringLiteral("Unsaved Changes... %1 words").arg(after.size()));
  }
}

// Qt's own conversion would take the first unit of these words for a byte-order mark.
TEST_F(EditWordTest, WordsThatStartWithAByteOrderMarkKeepEveryCodeUnit) {
  const QString marked = wordToQString(u"\uFEFFab");
  const QString swapped = wordToQString(u"\uFFFEcd");
  loadWords({{u"\uFEFFab", 1}, {u"\uFFFEcd", 1}});
  // Kept to compare with the file written below: a lost or swapped code unit would make the bytes
  // differ.
  const QByteArray loaded = readFile(tempPath("words.udb"));
  std::vector<QString> captions = shownCaptions();
  std::sort(captions.begin(), captions.end());
  EXPECT_EQ(captions, (std::vector<QString>{marked, swapped}));

  EXPECT_TRUE(editWord(marked, [&](EditWordDialog& dialog) {
    EXPECT_EQ(findIn<QLineEdit>(dialog, "Edit1")->text(), marked);
    save(dialog);  // unchanged: nothing to rewrite
  }));
  action("Save1")->trigger();

  EXPECT_EQ(listedWords(), (std::vector<QString>{marked, swapped}));
  EXPECT_EQ(readFile(tempPath("words.udb")), loaded);
}

// The slider marks only the placed tick and its two ends, not Qt's evenly spaced ticks.
TEST(TrackBarTest, PaintsOnlyThePlacedTicksAndTheEnds) {
  // The slider is painted on its own, without a main window, by grabbing it into an image.
  TrackBar slider;
  slider.setRange(1, 29);
  slider.resize(132, 24);
  slider.setTick(8);
  slider.setValue(18);
  const QImage image = slider.grab().toImage();
  // The bottom left corner stands for the background, so it must lie outside every mark.
  const QColor background = image.pixelColor(0, image.height() - 1);
  // Columns holding a mark in the band under the handle, one entry per mark.
  std::vector<int> marks;
  // A mark may be several pixels wide. Only the step from an unmarked to a marked column adds an
  // entry, so marked columns 5 and 6 would give the single entry 5.
  bool inMark = false;
  for (int x = 0; x < image.width(); ++x) {
    bool marked = false;
    for (int y = image.height() - 5; y < image.height(); ++y)
      marked = marked || image.pixelColor(x, y) != background;
    if (marked && !inMark) marks.push_back(x);
    inMark = marked;
  }
  // Stops the test here on a wrong count, since the next check reads marks[0] to marks[2].
  ASSERT_EQ(marks.size(), 3u);
  // 8 stands a quarter of the way from 1 to 29.
  EXPECT_NEAR(double(marks[1] - marks[0]) / (marks[2] - marks[0]), 7.0 / 28.0, 0.03);
}

}  // namespace
