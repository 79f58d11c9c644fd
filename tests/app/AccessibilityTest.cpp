// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told of the main window, read through Qt's accessibility interfaces
// of the real widgets: every control named by the caption or hint it shows, rows of two cells,
// and the check box of every row, ticked or not.
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QTest>
#include <QToolButton>

#include "support/WindowTest.h"

namespace {

class AccessibilityTest : public WindowTest {
 protected:
  // The list as a screen reader reads it, once the view has laid out the rows it was given:
  // before that it tells of none.
  QAccessibleTableInterface* listTable() const {
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(wordListView());
    QAccessibleTableInterface* table = list ? list->tableInterface() : nullptr;
    if (table) {
      EXPECT_TRUE(QTest::qWaitFor([&] { return table->rowCount() == rowCount(); }));
    }
    return table;
  }
};

TEST_F(AccessibilityTest, EveryControlIsNamed) {
  loadWords({{u"hello", 1}, {u"world", 3}});
  ASSERT_NE(listTable(), nullptr);
  EXPECT_EQ(unnamedControls(form.get()), std::vector<QString>{});
  EXPECT_EQ(unnamedControls(popupMenu()), std::vector<QString>{});
}

TEST_F(AccessibilityTest, ControlsAreNamedByTheirCaptionsAndHints) {
  const std::pair<const char*, const char*> buttons[] = {{"ToolButton1", "New Dictionary"},
                                                         {"ToolButton3", "Open Dictionary"},
                                                         {"ToolButton4", "Open From Phone"},
                                                         {"ToolButton7", "Save"},
                                                         {"ToolButton8", "Save As"},
                                                         {"ToolButton5", "Save to Phone"},
                                                         {"ToolButton9", "Reset Priority (All)"}};
  for (const auto& [name, hint] : buttons) {
    auto* button = find<QToolButton>(name);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name), hint);
    EXPECT_TRUE(button->text().isEmpty()) << name << ": the button shows its image only";
  }
  EXPECT_EQ(QAccessible::queryAccessibleInterface(newWordEdit())->text(QAccessible::Name),
            "New Word Entry");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(wordListView())->text(QAccessible::Name),
            "User Dictionary");
}

TEST_F(AccessibilityTest, RowsHoldTheWordAndItsPriorityAndTellTheirCheckBox) {
  loadWords({{u"hello", 1}, {u"world", 3}});
  QAccessibleTableInterface* table = listTable();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->columnCount(), 2);  // the word position is no cell
  EXPECT_EQ(table->rowCount(), 2);
  checkRow(QStringLiteral("world"));

  const std::vector<std::tuple<QString, QString, bool, QString>> rows = {
      {"hello", "1", false, "not checked"}, {"world", "3", true, "checked"}};
  for (int row = 0; row < 2; ++row) {
    const auto& [word, priority, checked, told] = rows[static_cast<std::size_t>(row)];
    QAccessibleInterface* wordCell = table->cellAt(row, 0);
    ASSERT_NE(wordCell, nullptr);
    EXPECT_EQ(wordCell->text(QAccessible::Name), word);
    EXPECT_TRUE(wordCell->state().checkable) << word.toStdString();
    EXPECT_EQ(bool(wordCell->state().checked), checked) << word.toStdString();
    EXPECT_EQ(wordCell->text(QAccessible::Description), told);
    EXPECT_EQ(table->cellAt(row, 1)->text(QAccessible::Name), priority);
  }
}

}  // namespace
