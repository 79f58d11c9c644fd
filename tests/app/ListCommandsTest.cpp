// SPDX-License-Identifier: GPL-3.0-or-later
// The commands on the main window's list: header sorting, the popup menu, deleting,
// resetting priorities and checking every row.
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <fstream>

#include "core/DictionaryFile.h"
#include "core/Priority.h"
#include "support/WindowTest.h"

namespace {

class ListCommandsTest : public WindowTest {
 protected:
  // Opens the list's popup as a right click does and reads which items it enables.
  std::vector<bool> PopupEnabling() {
    const QPoint point(20, 20);
    QWidget* viewport = wordListView()->viewport();
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, viewport->mapToGlobal(point));
    QApplication::sendEvent(viewport, &event);
    EXPECT_TRUE(popupMenu()->isVisible());
    std::vector<bool> enabled;
    for (QAction* item : popupMenu()->actions()) enabled.push_back(item->isEnabled());
    popupMenu()->close();
    return enabled;
  }

  // Every row must still name the word at its hidden position.
  void ExpectRowsMatchWords() const {
    for (int row = 0; row < RowCount(); ++row) {
      const std::size_t position = HiddenPosition(row);
      ASSERT_LT(position, form->Document().Words().Count());
      EXPECT_EQ(WordToQString(form->Document().Words().At(position).Text), Cell(row, 0));
    }
  }
};

TEST_F(ListCommandsTest, PriorityHeaderPutsTheHighestFirstThenTheLowest) {
  LoadWords({{u"one", 5}, {u"two", 20}, {u"three", 1}, {u"four", 12}});
  ClickHeader(1);
  EXPECT_EQ(Priorities(), (std::vector<int>{20, 12, 5, 1}));
  ExpectRowsMatchWords();
  ClickHeader(1);
  EXPECT_EQ(Priorities(), (std::vector<int>{1, 5, 12, 20}));
  ExpectRowsMatchWords();
  EXPECT_EQ(Words(), (std::vector<QString>{"one", "two", "three", "four"}));
}

struct ClickCase {
  std::vector<int> columns;
  std::vector<QString> captions;
};

TEST_F(ListCommandsTest, EveryHeaderClickReversesTheDirection) {
  const std::vector<ClickCase> cases = {
      {{}, {"alpha", "Beta", "gamma"}},     {{0}, {"gamma", "Beta", "alpha"}},
      {{0, 0}, {"alpha", "Beta", "gamma"}}, {{1}, {"alpha", "gamma", "Beta"}},
      {{1, 1}, {"Beta", "gamma", "alpha"}}, {{0, 1}, {"Beta", "gamma", "alpha"}},
  };
  for (const ClickCase& test : cases) {
    form->SortDescending = false;
    LoadWords({{u"Beta", 1}, {u"alpha", 3}, {u"gamma", 2}});  // case must not decide the order
    for (int column : test.columns) ClickHeader(column);
    EXPECT_EQ(Captions(), test.captions) << "clicks: " << test.columns.size();
    ExpectRowsMatchWords();
  }
}

TEST_F(ListCommandsTest, AddingAfterAPrioritySortRestoresWordOrderInTheCurrentDirection) {
  LoadWords({{u"Beta", 1}, {u"alpha", 3}, {u"gamma", 2}});
  ClickHeader(1);
  Type("delta");
  EXPECT_EQ(Captions(), (std::vector<QString>{"gamma", "delta", "Beta", "alpha"}));
  ExpectRowsMatchWords();
}

TEST_F(ListCommandsTest, DeletingCheckedRowsUnderAPrioritySortRemovesExactlyThoseWords) {
  LoadWords({{u"one", 5}, {u"two", 20}, {u"three", 1}, {u"four", 12}, {u"five", 9}});
  ClickHeader(1);  // two, four, five, one, three
  CheckRow("four");
  CheckRow("one");
  EXPECT_EQ(CheckedCaptions(), (std::vector<QString>{"four", "one"}));
  QTest::mouseClick(deleteCheckedButton(), Qt::LeftButton);
  EXPECT_EQ(Words(), (std::vector<QString>{"two", "three", "five"}));
  EXPECT_EQ(Status(), "Unsaved Changes... 3 words");
  EXPECT_TRUE(CheckedCaptions().empty());
  ExpectRowsMatchWords();
}

TEST_F(ListCommandsTest, DeleteRemovesTheSelectedWordAndNamesTheSaveDialogsFile) {
  const std::vector<std::pair<QString, QString>> cases = {
      {QString(), "Quillix - *"},
      {TempPath("saved.udb"), "Quillix - *saved.udb"},
  };
  for (const auto& [saveName, title] : cases) {
    SaveFileName() = saveName;
    LoadWords({{u"one", 5}, {u"two", 20}, {u"three", 1}});
    ClickHeader(1);  // two, one, three: the selected row's place differs from its position
    ClickRow("one");
    Action("Delete1")->trigger();
    EXPECT_EQ(Words(), (std::vector<QString>{"two", "three"}));
    EXPECT_EQ(Title(), title);
    EXPECT_EQ(Status(), "Unsaved Changes... 2 words");
    EXPECT_FALSE(form->SelectedPosition().has_value());
    ExpectRowsMatchWords();
  }
}

TEST_F(ListCommandsTest, DeletingTheEditedWordLeavesNoDanglingCurrentWord) {
  Type("alpha");
  ASSERT_NE(form->Document().CurrentWord(), nullptr);
  ClickRow("alpha");
  Action("Delete1")->trigger();
  EXPECT_EQ(form->Document().CurrentWord(), nullptr);
  EXPECT_TRUE(Words().empty());
}

TEST_F(ListCommandsTest, ResetPriorityGivesEveryWordTheBaseAndKeepsTheWindowTexts) {
  for (QAction* command : {Action("RestPriorityall1"), Action("ToolButton9")}) {
    LoadWords({{u"one", 5}, {u"two", 29}});
    form->SetTitle("Quillix - words.udb");
    const QString status = Status();
    command->trigger();
    EXPECT_EQ(Priorities(), (std::vector<int>{1, 1}));
    EXPECT_EQ(form->Document().Words().At(1).Usage, t9::kBaseUsage);
    EXPECT_EQ(Title(), "Quillix - words.udb");
    EXPECT_EQ(Status(), status);
  }
}

TEST_F(ListCommandsTest, SelectAllChecksThenUnchecksEveryRow) {
  Type("alpha");
  Type("beta");
  Type("gamma");
  Action("SelectAll1")->trigger();
  EXPECT_EQ(CheckedCaptions().size(), 3u);
  EXPECT_EQ(Action("SelectAll1")->text(), "Deselect All");
  EXPECT_FALSE(form->SelectAllPending);
  Action("SelectAll1")->trigger();
  EXPECT_TRUE(CheckedCaptions().empty());
  EXPECT_EQ(Action("SelectAll1")->text(), "Select All");
  EXPECT_TRUE(form->SelectAllPending);
  EXPECT_EQ(Words().size(), 3u);
}

TEST_F(ListCommandsTest, SelectAllStateSurvivesARebuildThatClearsTheChecks) {
  Type("alpha");
  Type("beta");
  Action("SelectAll1")->trigger();
  Action("ToolButton9")->trigger();  // rebuilds the rows
  EXPECT_TRUE(CheckedCaptions().empty());
  EXPECT_EQ(Action("SelectAll1")->text(), "Deselect All");
  Action("SelectAll1")->trigger();
  EXPECT_TRUE(CheckedCaptions().empty());
  EXPECT_EQ(Action("SelectAll1")->text(), "Select All");
  Action("SelectAll1")->trigger();
  EXPECT_EQ(CheckedCaptions().size(), 2u);
}

TEST_F(ListCommandsTest, DeletingWordsMakesTheNextSelectAllCheckEveryRow) {
  Type("alpha");
  Type("beta");
  Type("gamma");
  Action("SelectAll1")->trigger();
  Action("SelectAll1")->trigger();
  Action("SelectAll1")->trigger();  // now "Deselect All"
  CheckRow("beta");                 // unchecks beta
  ASSERT_EQ(CheckedCaptions(), (std::vector<QString>{"alpha", "gamma"}));
  QTest::mouseClick(deleteCheckedButton(), Qt::LeftButton);
  EXPECT_EQ(Words(), (std::vector<QString>{"beta"}));
  EXPECT_EQ(Action("SelectAll1")->text(), "Select All");
  Action("SelectAll1")->trigger();
  EXPECT_EQ(CheckedCaptions(), (std::vector<QString>{"beta"}));
}

TEST_F(ListCommandsTest, PopupEnablesItemsByWordsAndSelection) {
  EXPECT_EQ(PopupEnabling(), (std::vector<bool>{false, false, false, false}));
  Type("alpha");
  Type("beta");
  EXPECT_EQ(PopupEnabling(), (std::vector<bool>{false, false, true, true}));
  ClickRow("beta");
  EXPECT_EQ(PopupEnabling(), (std::vector<bool>{true, true, true, true}));
  Action("Delete1")->trigger();
  Action("Delete1")->trigger();  // the rebuild left no row selected: nothing more goes
  EXPECT_EQ(Words(), (std::vector<QString>{"alpha"}));
  EXPECT_EQ(PopupEnabling(), (std::vector<bool>{false, false, true, true}));
}

}  // namespace
