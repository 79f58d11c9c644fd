// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAction;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QStatusBar;
class QToolBar;
class QTreeView;

// The main window's controls under their designer names; the window builds them once and
// tests find them by these names.
struct MainWindowControls {
  QToolBar* toolBar = nullptr;
  QTreeView* wordListView = nullptr;
  QGroupBox* newWordGroup = nullptr;
  QLineEdit* newWordEdit = nullptr;
  QPushButton* addWordButton = nullptr;
  QPushButton* deleteCheckedButton = nullptr;
  QStatusBar* statusPanel = nullptr;
  QMenu* popupMenu = nullptr;

  // Menu items (menu bar and popup) and toolbar buttons.
  QMenu* fileMenu = nullptr;
  QMenu* optionsMenu = nullptr;
  QAction *newAction = nullptr, *openAction = nullptr, *openFromPhoneAction = nullptr,
          *fileSeparator1 = nullptr;
  QAction *saveAction = nullptr, *saveAsAction = nullptr, *saveToPhoneAction = nullptr,
          *fileSeparator2 = nullptr;
  QAction *exitAction = nullptr, *helpAction = nullptr, *optionsSeparator = nullptr,
          *aboutAction = nullptr;
  QAction *editWordAction = nullptr, *deleteWordAction = nullptr, *resetPrioritiesAction = nullptr,
          *selectAllAction = nullptr;
  QAction *newButton = nullptr, *toolSeparator1 = nullptr, *openButton = nullptr,
          *openFromPhoneButton = nullptr, *saveToPhoneButton = nullptr, *toolSeparator2 = nullptr,
          *saveButton = nullptr, *saveAsButton = nullptr, *resetPrioritiesButton = nullptr,
          *toolSeparator3 = nullptr;
};
