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

// Drives the main window's list through header clicks, its popup, menu and tool bar commands and
// the button that deletes checked rows. Sorting changes only the order of the rows: shownCaptions
// and priorities read that order, while listedWords still gives the words in the document's order.
// A row finds its word through a hidden position, and expectRowsMatchWords checks that link after
// sorting, adding and deleting. Other tests follow the state of the Select All command, which is
// kept apart from the check marks themselves.
class ListCommandsTest : public WindowTest {
 protected:
  // Opens the list's popup as a right click does and reads which items it enables.
  std::vector<bool> popupEnabling() {
    const QPoint point(20, 20);
    QWidget* viewport = wordListView()->viewport();
    // Only the context-menu event is sent, without a button press, so opening the popup this way
    // does not itself select a row.
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, viewport->mapToGlobal(point));
    QApplication::sendEvent(viewport, &event);
    EXPECT_TRUE(popupMenu()->isVisible());
    std::vector<bool> enabled;
    for (QAction* item : popupMenu()->actions()) enabled.push_back(item->isEnabled());
    popupMenu()->close();
    return enabled;
  }

  // Every row must still name the word at its hidden position.
  void expectRowsMatchWords() const {
    for (int row = 0; row < rowCount(); ++row) {
      const std::size_t position = hiddenPosition(row);
      // Guards the at() call below. A failure here leaves only this helper, and the calling test
      // goes on.
      ASSERT_LT(position, form->document().words().count());
      EXPECT_EQ(wordToQString(form->document().words().at(position).text), cell(row, 0));
    }
  }
};

TEST_F(ListCommandsTest, PriorityHeaderPutsTheHighestFirstThenTheLowest) {
  loadWords({{u"one", 5}, {u"two", 20}, {u"three", 1}, {u"four", 12}});
  clickHeader(1);
  EXPECT_EQ(priorities(), (std::vector<int>{20, 12, 5, 1}));
  expectRowsMatchWords();
  clickHeader(1);
  EXPECT_EQ(priorities(), (std::vector<int>{1, 5, 12, 20}));
  expectRowsMatchWords();
  EXPECT_EQ(listedWords(), (std::vector<QString>{"one", "two", "three", "four"}));
}

struct ClickCase {
  std::vector<int> columns;
  std::vector<QString> captions;
};

// Both columns share one direction. It starts ascending and each click flips it before sorting, so
// clicks on 0 and then 1 end ascending by priority: Beta 1, gamma 2, alpha 3.
TEST_F(ListCommandsTest, EveryHeaderClickReversesTheDirection) {
  const std::vector<ClickCase> cases = {
      {{}, {"alpha", "Beta", "gamma"}},     {{0}, {"gamma", "Beta", "alpha"}},
      {{0, 0}, {"alpha", "Beta", "gamma"}}, {{1}, {"alpha", "gamma", "Beta"}},
      {{1, 1}, {"Beta", "gamma", "alpha"}}, {{0, 1}, {"Beta", "gamma", "alpha"}},
  };
  for (const ClickCase& test : cases) {
    // The same form serves all the cases, and an odd number of clicks leaves the direction flipped
    // for the next one.
    form->sortDescending = false;
    loadWords({{u"Beta", 1}, {u"alpha", 3}, {u"gamma", 2}});  // case must not decide the order
    for (int column : test.columns) clickHeader(column);
    EXPECT_EQ(shownCaptions(), test.captions) << "clicks: " << test.columns.size();
    expectRowsMatchWords();
  }
}

TEST_F(ListCommandsTest, AddingAfterAPrioritySortRestoresWordOrderInTheCurrentDirection) {
  loadWords({{u"Beta", 1}, {u"alpha", 3}, {u"gamma", 2}});
  clickHeader(1);
  // The header click left the direction descending, so the added word brings back word order from
  // gamma down to alpha, not the priority order.
  typeText("delta");
  EXPECT_EQ(shownCaptions(), (std::vector<QString>{"gamma", "delta", "Beta", "alpha"}));
  expectRowsMatchWords();
}

TEST_F(ListCommandsTest, DeletingCheckedRowsUnderAPrioritySortRemovesExactlyThoseWords) {
  loadWords({{u"one", 5}, {u"two", 20}, {u"three", 1}, {u"four", 12}, {u"five", 9}});
  clickHeader(1);  // two, four, five, one, three
  checkRow("four");
  checkRow("one");
  EXPECT_EQ(checkedCaptions(), (std::vector<QString>{"four", "one"}));
  // The checked rows are 1 and 3, but their words are at positions 3 and 0. Deleting by row number
  // would take "two" and "four" instead.
  QTest::mouseClick(deleteCheckedButton(), Qt::LeftButton);
  EXPECT_EQ(listedWords(), (std::vector<QString>{"two", "three", "five"}));
  EXPECT_EQ(shownStatus(), "Unsaved Changes... 3 words");
  EXPECT_TRUE(checkedCaptions().empty());
  expectRowsMatchWords();
}

TEST_F(ListCommandsTest, DeleteRemovesTheSelectedWordAndNamesTheSaveDialogsFile) {
  const std::vector<std::pair<QString, QString>> cases = {
      {QString(), "Quillix - *"},
      {tempPath("saved.udb"), "Quillix - *saved.udb"},
  };
  for (const auto& [saveName, title] : cases) {
    // The title after a deletion is built from this name, without its folder; an empty name leaves
    // just the star.
    saveFileName() = saveName;
    loadWords({{u"one", 5}, {u"two", 20}, {u"three", 1}});
    clickHeader(1);  // two, one, three: the selected row's place differs from its position
    // "one" is in row 1 but at position 0, so a mix-up of the two would delete "two".
    clickRow("one");
    action("Delete1")->trigger();
    EXPECT_EQ(listedWords(), (std::vector<QString>{"two", "three"}));
    EXPECT_EQ(shownTitle(), title);
    EXPECT_EQ(shownStatus(), "Unsaved Changes... 2 words");
    EXPECT_FALSE(form->selectedPosition().has_value());
    expectRowsMatchWords();
  }
}

TEST_F(ListCommandsTest, DeletingTheEditedWordLeavesNoDanglingCurrentWord) {
  typeText("alpha");
  // currentWord is a pointer to the word being edited, so deleting that word must reset it to
  // null.
  ASSERT_NE(form->document().currentWord(), nullptr);
  clickRow("alpha");
  action("Delete1")->trigger();
  EXPECT_EQ(form->document().currentWord(), nullptr);
  EXPECT_TRUE(listedWords().empty());
}

TEST_F(ListCommandsTest, ResetPriorityGivesEveryWordTheBaseAndKeepsTheWindowTexts) {
  for (QAction* command : {action("RestPriorityall1"), action("ToolButton9")}) {
    loadWords({{u"one", 5}, {u"two", 29}});
    // The title is set without a star, so the check below shows that a reset does not add one.
    form->setTitle("Quillix - words.udb");
    const QString status = shownStatus();
    command->trigger();
    EXPECT_EQ(priorities(), (std::vector<int>{1, 1}));
    // The list shows only priorities, so the stored usage of "two" is checked as well.
    EXPECT_EQ(form->document().words().at(1).usage, t9::kBaseUsage);
    EXPECT_EQ(shownTitle(), "Quillix - words.udb");
    EXPECT_EQ(shownStatus(), status);
  }
}

TEST_F(ListCommandsTest, SelectAllChecksThenUnchecksEveryRow) {
  typeText("alpha");
  typeText("beta");
  typeText("gamma");
  action("SelectAll1")->trigger();
  EXPECT_EQ(checkedCaptions().size(), 3u);
  EXPECT_EQ(action("SelectAll1")->text(), "Deselect All");
  // selectAllPending tells what the next trigger does: true checks every row, false unchecks them.
  // The command's text changes along with it.
  EXPECT_FALSE(form->selectAllPending);
  action("SelectAll1")->trigger();
  EXPECT_TRUE(checkedCaptions().empty());
  EXPECT_EQ(action("SelectAll1")->text(), "Select All");
  EXPECT_TRUE(form->selectAllPending);
  EXPECT_EQ(listedWords().size(), 3u);
}

TEST_F(ListCommandsTest, SelectAllStateSurvivesARebuildThatClearsTheChecks) {
  typeText("alpha");
  typeText("beta");
  action("SelectAll1")->trigger();
  action("ToolButton9")->trigger();  // rebuilds the rows
  EXPECT_TRUE(checkedCaptions().empty());
  EXPECT_EQ(action("SelectAll1")->text(), "Deselect All");
  // The rebuild dropped the check marks but not the command's state, so this trigger has nothing
  // to uncheck and only turns the state back. The one after it checks both rows.
  action("SelectAll1")->trigger();
  EXPECT_TRUE(checkedCaptions().empty());
  EXPECT_EQ(action("SelectAll1")->text(), "Select All");
  action("SelectAll1")->trigger();
  EXPECT_EQ(checkedCaptions().size(), 2u);
}

TEST_F(ListCommandsTest, DeletingWordsMakesTheNextSelectAllCheckEveryRow) {
  typeText("alpha");
  typeText("beta");
  typeText("gamma");
  action("SelectAll1")->trigger();
  action("SelectAll1")->trigger();
  action("SelectAll1")->trigger();  // now "Deselect All"
  checkRow("beta");                 // unchecks beta
  ASSERT_EQ(checkedCaptions(), (std::vector<QString>{"alpha", "gamma"}));
  QTest::mouseClick(deleteCheckedButton(), Qt::LeftButton);
  EXPECT_EQ(listedWords(), (std::vector<QString>{"beta"}));
  // Unlike the rebuild after a priority reset, deleting checked rows puts the command back to
  // "Select All", so one trigger is enough to check the remaining row.
  EXPECT_EQ(action("SelectAll1")->text(), "Select All");
  action("SelectAll1")->trigger();
  EXPECT_EQ(checkedCaptions(), (std::vector<QString>{"beta"}));
}

// The first two items need a selected row, the last two only a list with words in it.
TEST_F(ListCommandsTest, PopupEnablesItemsByWordsAndSelection) {
  EXPECT_EQ(popupEnabling(), (std::vector<bool>{false, false, false, false}));
  typeText("alpha");
  typeText("beta");
  EXPECT_EQ(popupEnabling(), (std::vector<bool>{false, false, true, true}));
  clickRow("beta");
  EXPECT_EQ(popupEnabling(), (std::vector<bool>{true, true, true, true}));
  action("Delete1")->trigger();
  action("Delete1")->trigger();  // the rebuild left no row selected: nothing more goes
  EXPECT_EQ(listedWords(), (std::vector<QString>{"alpha"}));
  EXPECT_EQ(popupEnabling(), (std::vector<bool>{false, false, true, true}));
}

}  // namespace
