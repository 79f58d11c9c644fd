// SPDX-License-Identifier: GPL-3.0-or-later
// The popup menu without a mouse: the Menu key and Shift+F10 open it at the current row.
#include <QApplication>
#include <QContextMenuEvent>
#include <QItemSelectionModel>
#include <QTest>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "support/WindowTest.h"

namespace {

// Opens the word list's popup with Shift+F10 and with the Menu key and checks which row it then
// acts on. Each way is a function in a KeyboardPopup, and the parameterised tests run once for
// each. They set the current row and the selection separately, because the popup takes the current
// row only when no row is selected. F10 without Shift is checked apart.
struct KeyboardPopup {
  const char* name;
  std::function<void(QTreeView*)> open;
};

void PrintTo(const KeyboardPopup& popup, std::ostream* out) { *out << popup.name; }

void pressShiftF10(QTreeView* list) { QTest::keyClick(list, Qt::Key_F10, Qt::ShiftModifier); }

// What the system sends for the Menu key: a context-menu event of the keyboard to the focus.
void pressMenuKey(QTreeView* list) {
  // The position is just the list's top left corner, so the row has to come from the current index
  // and not from this point.
  QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(), list->mapToGlobal(QPoint()));
  QApplication::sendEvent(list, &event);
}

class KeyboardPopupTest : public WindowTest, public ::testing::WithParamInterface<KeyboardPopup> {
 protected:
  std::vector<bool> openAndReadEnabling() {
    GetParam().open(wordListView());
    // This line is reached with the menu still open, so the command must show it without waiting
    // for it to close.
    EXPECT_TRUE(popupMenu()->isVisible());
    std::vector<bool> enabled;
    for (QAction* item : popupMenu()->actions()) enabled.push_back(item->isEnabled());
    popupMenu()->close();
    return enabled;
  }
};

TEST_P(KeyboardPopupTest, OpensAtTheCurrentRowAndSelectsItWhenNoneIs) {
  loadWords({{u"alpha", 1}, {u"beta", 2}, {u"gamma", 3}});
  wordListView()->setFocus();
  // NoUpdate moves the focus frame to "beta" and leaves the selection empty, which a click would
  // not do.
  wordListView()->selectionModel()->setCurrentIndex(wordListView()->model()->index(1, 0),
                                                    QItemSelectionModel::NoUpdate);
  ASSERT_TRUE(wordListView()->selectionModel()->selectedRows().isEmpty());
  EXPECT_EQ(openAndReadEnabling(), (std::vector<bool>{true, true, true, true}));
  EXPECT_EQ(form->selectedPosition(), hiddenPosition(1));
  // The popup's Delete now takes the row under the focus frame.
  action("Delete1")->trigger();
  EXPECT_EQ(listedWords(), (std::vector<QString>{"alpha", "gamma"}));
}

TEST_P(KeyboardPopupTest, KeepsTheSelectedRow) {
  loadWords({{u"alpha", 1}, {u"beta", 2}});
  clickRow("beta");
  // Now the two differ: "beta" is selected while "alpha" is current, and the selection must win.
  wordListView()->selectionModel()->setCurrentIndex(wordListView()->model()->index(0, 0),
                                                    QItemSelectionModel::NoUpdate);
  EXPECT_EQ(openAndReadEnabling(), (std::vector<bool>{true, true, true, true}));
  EXPECT_EQ(form->selectedPosition(), hiddenPosition(rowOf("beta")));
}

TEST_P(KeyboardPopupTest, AnEmptyListOffersNothing) {
  EXPECT_EQ(openAndReadEnabling(), (std::vector<bool>{false, false, false, false}));
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyboardPopupTest,
                         ::testing::Values(KeyboardPopup{"ShiftF10", pressShiftF10},
                                           KeyboardPopup{"MenuKey", pressMenuKey}),
                         [](const auto& info) { return std::string(info.param.name); });

class KeyboardTest : public WindowTest {};

TEST_F(KeyboardTest, F10AloneOpensNoPopup) {
  loadWords({{u"alpha", 1}});
  QTest::keyClick(wordListView(), Qt::Key_F10);
  EXPECT_FALSE(popupMenu()->isVisible());
  EXPECT_FALSE(form->selectedPosition());
}

}  // namespace
