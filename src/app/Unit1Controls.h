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
class TFileDrag;

// The main window's controls under their designer names; the window builds them once and
// tests find them by these names.
struct Form1Controls {
  QToolBar* ToolBar1 = nullptr;
  QTreeView* ListView1 = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QPushButton* Button4 = nullptr;
  QPushButton* Button5 = nullptr;
  QStatusBar* StatusBar1 = nullptr;
  QMenu* PopupMenu1 = nullptr;
  TFileDrag* FileDrag1 = nullptr;

  // Menu items (menu bar and popup) and toolbar buttons.
  QMenu* File1 = nullptr;
  QMenu* Options1 = nullptr;
  QAction *New1 = nullptr, *Open1 = nullptr, *OpenfromPhone1 = nullptr, *N1 = nullptr;
  QAction *Save1 = nullptr, *SaveAs1 = nullptr, *SaveonPhone1 = nullptr, *N2 = nullptr;
  QAction *Exit1 = nullptr, *QuillixHelp1 = nullptr, *N3 = nullptr, *About1 = nullptr;
  QAction *Edit2 = nullptr, *Delete1 = nullptr, *RestPriorityall1 = nullptr, *SelectAll1 = nullptr;
  QAction *ToolButton1 = nullptr, *ToolButton2 = nullptr, *ToolButton3 = nullptr,
          *ToolButton4 = nullptr, *ToolButton5 = nullptr, *ToolButton6 = nullptr,
          *ToolButton7 = nullptr, *ToolButton8 = nullptr, *ToolButton9 = nullptr,
          *ToolButton10 = nullptr;
};
