// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's list itself: its columns, the word order in the locale the test runs in
// (CTest runs this file in the C locale and in en_US.UTF-8), and rows that keep their words
// through sorts and removals.
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCollator>
#include <QCollatorSortKey>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <clocale>
#include <cstdlib>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/EditWordDialog.h"
#include "app/WordListModel.h"
#include "platform/widgets/CollationKeys.h"
#include "support/WindowTest.h"

namespace {

class ListViewTest : public WindowTest {
 protected:
  void SetUp() override {
    const char* locale = std::getenv("LC_ALL");
    if (locale && !std::setlocale(LC_ALL, locale))
      GTEST_SKIP() << "the locale " << locale
                   << " is not installed here (scripts/install-deps.sh generates it)";
    WindowTest::SetUp();
#ifndef _WIN32  // where the user's settings, not LC_ALL, give the locale
    if (locale) {
      const QString expected = std::string(locale) == "C" ? "C" : "en_US";
      ASSERT_EQ(QLocale().name(), expected) << "the window must order words by this locale";
    }
#endif
  }
};

TEST_F(ListViewTest, ColumnsKeepTheirWidthsAndThePositionIsNoColumn) {
  QHeaderView* header = wordListView()->header();
  EXPECT_EQ(header->sectionSize(0), 147);
  EXPECT_EQ(header->sectionSize(1), 50);
  EXPECT_EQ(header->count(), 2);
  loadWords({{u"one", 5}, {u"two", 20}});
  EXPECT_EQ(header->sectionSize(1), 50);
}

struct OrderCase {
  std::vector<LoadedWord> words;  // in file order
  std::vector<QString> ascending;
};

// Letter case never decides the order; words equal but for case stand together, in one
// fixed order.
TEST_F(ListViewTest, WordsStandInOrderWithoutRegardToCase) {
  const std::vector<OrderCase> cases = {
      {{{u"gamma", 1}, {u"Beta", 1}, {u"alpha", 1}, {u"Delta", 1}},
       {"alpha", "Beta", "Delta", "gamma"}},
      {{{u"beta", 1}, {u"Alpha", 1}, {u"alpha", 1}, {u"BETA", 1}},
       {"Alpha", "alpha", "BETA", "beta"}},
      {{{u"Zulu", 1}, {u"yankee", 1}, {u"X", 1}, {u"w", 1}}, {"w", "X", "yankee", "Zulu"}},
  };
  for (const OrderCase& test : cases) {
    form->sortDescending = false;
    loadWords(test.words);
    EXPECT_EQ(shownCaptions(), test.ascending);
    clickHeader(0);
    const std::vector<QString> descending(test.ascending.rbegin(), test.ascending.rend());
    EXPECT_EQ(shownCaptions(), descending);
  }
}

TEST_F(ListViewTest, ASortMovesChecksAndTheSelectionWithTheirRows) {
  loadWords({{u"one", 5}, {u"two", 20}, {u"three", 1}});
  checkRow("two");
  clickRow("three");
  clickHeader(1);  // two, one, three
  ASSERT_EQ(shownCaptions(), (std::vector<QString>{"two", "one", "three"}));
  EXPECT_EQ(checkedCaptions(), std::vector<QString>{"two"});
  ASSERT_TRUE(form->selectedPosition().has_value());
  EXPECT_EQ(form->document().words().at(*form->selectedPosition()).text, u"three");
}

TEST_F(ListViewTest, DeletingCheckedWordsForgetsTheCurrentWordOnlyWhenItGoes) {
  typeText("alpha");
  typeText("beta");  // the current word
  checkRow("alpha");
  QTest::mouseClick(deleteCheckedButton(), Qt::LeftButton);
  ASSERT_NE(form->document().currentWord(), nullptr);
  EXPECT_EQ(form->document().currentWord(), &form->document().words().at(0));
  EXPECT_EQ(form->document().currentWord()->text, u"beta");
  checkRow("beta");
  QTest::mouseClick(deleteCheckedButton(), Qt::LeftButton);
  EXPECT_EQ(form->document().currentWord(), nullptr);
  EXPECT_TRUE(listedWords().empty());
}

// Between a change of the list and the rebuild that follows it a paint may still ask for
// every row; the rows of words that are gone show nothing.
TEST(ListModel, RowsOfWordsAlreadyRemovedReadAsEmpty) {
  t9::WordList words;
  for (const char16_t* text : {u"one", u"two", u"three"}) words.append(24, text);
  WordListModel rows;
  rows.reset(&words, QCollator(QLocale::c()));
  words.removeAt(2);
  words.removeAt(1);
  std::vector<QString> shown;
  for (int row = 0; row < rows.rowCount(); ++row) {
    for (int column = 0; column < rows.columnCount(); ++column)
      shown.push_back(rows.index(row, column).data().toString());
    shown.push_back(rows.index(row, 0).data(WordListModel::kPositionRole).toString());
  }
  // Rows in word order: one (position 0), three (gone), two (gone).
  EXPECT_EQ(shown, (std::vector<QString>{"one", "1", "0", "", "", "", "", "", ""}));
  EXPECT_TRUE(rows.setData(rows.index(0, 0), Qt::Checked, Qt::CheckStateRole));
  EXPECT_FALSE(rows.setData(rows.index(1, 0), Qt::Checked, Qt::CheckStateRole));
}

// Qt's own model checker watches the rows through every kind of change the window makes:
// resets, sorts in both directions, single and whole-column check changes, removals, and a
// word edited away and back.
std::vector<QString> modelWarnings;
QtMessageHandler otherMessages = nullptr;

void recordModelWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (context.category && QLatin1String(context.category) == QLatin1String("qt.modeltest")) {
    modelWarnings.push_back(message);
  } else if (otherMessages) {
    otherMessages(type, context, message);
  }
}

TEST_F(ListViewTest, RowsKeepQtsModelRulesThroughEveryChange) {
  modelWarnings.clear();
  otherMessages = qInstallMessageHandler(recordModelWarning);
  {
    QAbstractItemModelTester tester(wordListView()->model(),
                                    QAbstractItemModelTester::FailureReportingMode::Warning);
    loadWords({{u"delta", 4}, {u"Alpha", 9}, {u"charlie", 1}, {u"bravo", 9}});
    clickRow("charlie");  // a persistent selection that each sort must carry along
    clickHeader(1);
    clickHeader(1);
    clickHeader(0);
    checkRow("bravo");
    action("SelectAll1")->trigger();
    action("SelectAll1")->trigger();
    checkRow("delta");
    checkRow("Alpha");
    QTest::mouseClick(deleteCheckedButton(), Qt::LeftButton);
    clickRow("bravo");
    action("Delete1")->trigger();
    typeText("echo");
    action("RestPriorityall1")->trigger();
    QTest::mouseClick(find<QToolButton>("ToolButton1"), Qt::LeftButton);  // New: no rows
    clickHeader(0);
    typeText("foxtrot");
  }
  qInstallMessageHandler(otherMessages);
  EXPECT_EQ(listedWords(), std::vector<QString>{"foxtrot"});  // every step above took effect
  EXPECT_TRUE(modelWarnings.empty()) << modelWarnings.front().toStdString();
}

// ---- edits against a fresh sort -----------------------------------------------------------

// The window's collator: the user's locale, letter case aside.
QCollator windowCollator() {
  QCollator collator{QLocale()};
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  return collator;
}

int sign(int value) { return (value > 0) - (value < 0); }

// The keys kept in one buffer order texts as the collator's own keys do, in both letter-case
// settings: accents, case, digits, punctuation, keys longer than their first eight bytes,
// and texts with a zero or an unpaired surrogate in them.
TEST(ListModel, KeysOrderTextsAsTheCollatorsOwnKeysDo) {
#ifdef _WIN32
  GTEST_SKIP() << "Qt's own keys are unsound here; the keys are the system's";
#endif
  const std::vector<QString> texts = {"",
                                      "a",
                                      "A",
                                      "b",
                                      "ab",
                                      "aB",
                                      "Ab",
                                      "abc",
                                      "élan",
                                      "elan",
                                      "Élan",
                                      "ezra",
                                      "ß",
                                      "ss",
                                      "straße",
                                      "strasse",
                                      "zz",
                                      "Zz",
                                      "10",
                                      "9",
                                      "a-b",
                                      "a b",
                                      "ab-",
                                      "ωμέγα",
                                      "Ωμέγα",
                                      "жук",
                                      "Жук",
                                      "abcdefghij",
                                      "abcdefghik",
                                      "abcdefgh",
                                      "ABCDEFGHIJ",
                                      QString::fromUtf16(u"a\u0000b", 3),
                                      QString::fromUtf16(u"a\u0000c", 3),
                                      QString(QChar(0xD800)) + "x",
                                      QString(QChar(0xE000)),
                                      QString::fromUcs4(U"\U0001F600")};
  for (const Qt::CaseSensitivity sensitivity : {Qt::CaseInsensitive, Qt::CaseSensitive}) {
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(sensitivity);
    platform::CollationKeys keys;
    keys.reset(collator);
    std::vector<QCollatorSortKey> own;
    for (const QString& text : texts) {
      keys.append(text);
      own.push_back(collator.sortKey(text));
    }
    for (std::size_t a = 0; a < texts.size(); ++a) {
      for (std::size_t b = 0; b < texts.size(); ++b) {
        EXPECT_EQ(sign(keys.compare(a, b)), sign(own[a].compare(own[b])))
            << texts[a].toStdString() << " / " << texts[b].toStdString() << " case " << sensitivity;
      }
    }
  }
}

// The rows as a fresh model over the same words shows them in word order: each row's
// position and priority.
std::vector<std::pair<std::size_t, int>> shownRows(const WordListModel& rows) {
  std::vector<std::pair<std::size_t, int>> shown;
  for (int row = 0; row < rows.rowCount(); ++row)
    shown.emplace_back(rows.positionOf(row), rows.priority(rows.positionOf(row)));
  return shown;
}

std::vector<std::pair<std::size_t, int>> freshRows(const t9::WordList& words, bool descending) {
  WordListModel fresh;
  fresh.reset(&words, windowCollator());
  fresh.showInWordOrder(descending);
  return shownRows(fresh);
}

std::set<std::u16string> checkedTexts(const WordListModel& rows, const t9::WordList& words) {
  std::set<std::u16string> texts;
  for (std::size_t position : rows.checkedPositions()) texts.insert(words.at(position).text);
  return texts;
}

// Many words equal but for case, so that texts, not only keys, decide their order; every
// kind of change the window makes, at random, with Qt's model checker watching: after each,
// the rows stand as a fresh sort of the words puts them, and each checked box stays with its
// word.
TEST(ListModel, EditedRowsStandAsAFreshSortOfTheWords) {
  modelWarnings.clear();
  otherMessages = qInstallMessageHandler(recordModelWarning);
  const std::u16string letters = u"aAbBéÉzß0-";
  std::mt19937 random(28);
  const auto pick = [&random](std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
  };
  t9::WordList words;
  for (int i = 0; i < 40; ++i) {
    std::u16string text;
    for (std::size_t length = 1 + pick(3); length > 0; --length) text += letters[pick(10)];
    words.appendIfNew(static_cast<std::uint16_t>(24 + 8 * pick(29)), text);
  }
  WordListModel rows;
  {
    QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::Warning);
    rows.reset(&words, windowCollator());
    bool descending = false;
    for (int step = 0; step < 400 && modelWarnings.empty(); ++step) {
      for (int row = 0; row < rows.rowCount(); ++row) {
        if (pick(4) == 0) rows.setData(rows.index(row, 0), Qt::Checked, Qt::CheckStateRole);
      }
      std::set<std::u16string> checked = checkedTexts(rows, words);
      const std::size_t kind = words.empty() ? 0 : pick(6);
      if (kind == 0) {
        std::u16string text;
        for (std::size_t length = 1 + pick(3); length > 0; --length) text += letters[pick(10)];
        if (words.appendIfNew(static_cast<std::uint16_t>(24 + 8 * pick(29)), text))
          rows.addLast(descending);
      } else if (kind == 1) {
        std::vector<std::size_t> gone;
        for (std::size_t position = 0; position < words.count(); ++position) {
          if (pick(3) == 0) gone.push_back(position);
        }
        for (std::size_t position : gone) checked.erase(words.at(position).text);
        rows.remove(gone, [&] { words.removeEach(gone); });
      } else if (kind == 2) {
        const std::size_t position = pick(words.count());
        const t9::T9Word moved = words.at(position);
        words.removeAt(position);
        words.append(moved.usage, moved.text);
        rows.moveToEnd(position);
      } else if (kind == 3) {
        words.setAllUsages(static_cast<std::uint16_t>(24 + 8 * pick(29)));
        rows.refreshPriorities();
      } else if (kind == 4) {
        rows.sortByPriority(pick(2) == 0);
      } else {
        descending = !descending;
      }
      EXPECT_EQ(checkedTexts(rows, words), checked) << "step " << step;
      rows.showInWordOrder(descending);
      ASSERT_EQ(shownRows(rows), freshRows(words, descending))
          << "step " << step << ", kind " << kind;
    }
  }
  qInstallMessageHandler(otherMessages);
  EXPECT_TRUE(modelWarnings.empty()) << modelWarnings.front().toStdString();
}

// Each command of the window on a real list, in both directions and after a priority sort:
// the rows then stand as a fresh sort of the words, with no box checked and nothing selected,
// as a rebuild would leave them.
TEST_F(ListViewTest, RowsAfterEachCommandStandAsAFreshSortOfTheWords) {
  const auto rename = [this](const QString& caption, const QString& text) {
    clickRow(caption);
    QTimer::singleShot(0, [text] {
      auto* dialog = qobject_cast<EditWordDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      findIn<QLineEdit>(*dialog, "Edit1")->setText(text);
      QTest::mouseClick(findIn<QPushButton>(*dialog, "Button1"), Qt::LeftButton);
      if (dialog->isVisible()) dialog->close();  // refused for room
    });
    action("Edit2")->trigger();
  };
  const std::vector<std::pair<const char*, std::function<void()>>> steps = {
      {"add", [&] { typeText("omega"); }},
      {"add after a priority sort",
       [&] {
         clickHeader(1);
         typeText("Kappa");
       }},
      {"delete checked",
       [&] {
         checkRow("delta");
         checkRow("Alpha");
         checkRow("beta");
         QTest::mouseClick(deleteCheckedButton(), Qt::LeftButton);
       }},
      {"delete the selected word",
       [&] {
         checkRow("gamma");
         clickRow("zeta");
         action("Delete1")->trigger();
       }},
      {"add descending",
       [&] {
         clickHeader(0);
         typeText("aardvark");
       }},
      {"reset priorities after a priority sort",
       [&] {
         clickHeader(1);
         checkRow("omega");
         action("RestPriorityall1")->trigger();
       }},
      {"rename", [&] { rename("BETA", "iota"); }},
      {"rename to a case variant of another word", [&] { rename("iota", "Omega"); }},
      {"rename refused for room", [&] { rename("gamma", QString(200, QLatin1Char('g'))); }},
      {"delete checked, none checked",
       [&] { QTest::mouseClick(deleteCheckedButton(), Qt::LeftButton); }},
  };
  loadWords({{u"beta", 3},
             {u"Alpha", 9},
             {u"alpha", 2},
             {u"Gamma", 5},
             {u"gamma", 5},
             {u"delta", 1},
             {u"Épée", 7},
             {u"zeta", 29},
             {u"BETA", 4},
             {std::u16string(1900, u'x'), 1}});
  for (const auto& [name, step] : steps) {
    step();
    const auto* rows = static_cast<const WordListModel*>(wordListView()->model());
    EXPECT_EQ(shownRows(*rows), freshRows(form->document().words(), form->sortDescending)) << name;
    EXPECT_TRUE(checkedCaptions().empty()) << name;
    EXPECT_FALSE(wordListView()->selectionModel()->hasSelection()) << name;
    EXPECT_FALSE(wordListView()->currentIndex().isValid()) << name;
  }
  // Every step above took effect: 10 words, 3 added, 4 deleted, one added, one renamed
  // into a duplicate and so gone, and one rename refused with the message.
  EXPECT_EQ(listedWords().size(), 8u);
  EXPECT_EQ(messages.size(), 1u);
}

}  // namespace
