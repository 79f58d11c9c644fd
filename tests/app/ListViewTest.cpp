// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's list itself: its columns, the word order in the locale the test runs in
// (CTest runs this file in the C locale and in en_US.UTF-8), and rows that keep their words
// through sorts and removals.
#include <QAbstractItemModelTester>
#include <QCollator>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <clocale>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/WordListModel.h"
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
  LoadWords({{u"one", 5}, {u"two", 20}});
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
    form->SortDescending = false;
    LoadWords(test.words);
    EXPECT_EQ(Captions(), test.ascending);
    ClickHeader(0);
    const std::vector<QString> descending(test.ascending.rbegin(), test.ascending.rend());
    EXPECT_EQ(Captions(), descending);
  }
}

TEST_F(ListViewTest, ASortMovesChecksAndTheSelectionWithTheirRows) {
  LoadWords({{u"one", 5}, {u"two", 20}, {u"three", 1}});
  CheckRow("two");
  ClickRow("three");
  ClickHeader(1);  // two, one, three
  ASSERT_EQ(Captions(), (std::vector<QString>{"two", "one", "three"}));
  EXPECT_EQ(CheckedCaptions(), std::vector<QString>{"two"});
  ASSERT_TRUE(form->SelectedPosition().has_value());
  EXPECT_EQ(form->Document().Words().At(*form->SelectedPosition()).Text, u"three");
}

TEST_F(ListViewTest, DeletingCheckedWordsForgetsTheCurrentWordOnlyWhenItGoes) {
  Type("alpha");
  Type("beta");  // the current word
  CheckRow("alpha");
  QTest::mouseClick(deleteCheckedButton(), Qt::LeftButton);
  ASSERT_NE(form->Document().CurrentWord(), nullptr);
  EXPECT_EQ(form->Document().CurrentWord(), &form->Document().Words().At(0));
  EXPECT_EQ(form->Document().CurrentWord()->Text, u"beta");
  CheckRow("beta");
  QTest::mouseClick(deleteCheckedButton(), Qt::LeftButton);
  EXPECT_EQ(form->Document().CurrentWord(), nullptr);
  EXPECT_TRUE(Words().empty());
}

// Between a change of the list and the rebuild that follows it a paint may still ask for
// every row; the rows of words that are gone show nothing.
TEST(ListModel, RowsOfWordsAlreadyRemovedReadAsEmpty) {
  t9::WordList words;
  for (const char16_t* text : {u"one", u"two", u"three"}) words.Append(24, text);
  WordListModel rows;
  rows.Reset(&words, QCollator(QLocale::c()));
  words.RemoveAt(2);
  words.RemoveAt(1);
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

void RecordModelWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (context.category && QLatin1String(context.category) == QLatin1String("qt.modeltest")) {
    modelWarnings.push_back(message);
  } else if (otherMessages) {
    otherMessages(type, context, message);
  }
}

TEST_F(ListViewTest, RowsKeepQtsModelRulesThroughEveryChange) {
  modelWarnings.clear();
  otherMessages = qInstallMessageHandler(RecordModelWarning);
  {
    QAbstractItemModelTester tester(wordListView()->model(),
                                    QAbstractItemModelTester::FailureReportingMode::Warning);
    LoadWords({{u"delta", 4}, {u"Alpha", 9}, {u"charlie", 1}, {u"bravo", 9}});
    ClickRow("charlie");  // a persistent selection that each sort must carry along
    ClickHeader(1);
    ClickHeader(1);
    ClickHeader(0);
    CheckRow("bravo");
    Action("SelectAll1")->trigger();
    Action("SelectAll1")->trigger();
    CheckRow("delta");
    CheckRow("Alpha");
    QTest::mouseClick(deleteCheckedButton(), Qt::LeftButton);
    ClickRow("bravo");
    Action("Delete1")->trigger();
    Type("echo");
    Action("RestPriorityall1")->trigger();
    QTest::mouseClick(Find<QToolButton>("ToolButton1"), Qt::LeftButton);  // New: no rows
    ClickHeader(0);
    Type("foxtrot");
  }
  qInstallMessageHandler(otherMessages);
  EXPECT_EQ(Words(), std::vector<QString>{"foxtrot"});  // every step above took effect
  EXPECT_TRUE(modelWarnings.empty()) << modelWarnings.front().toStdString();
}

}  // namespace
