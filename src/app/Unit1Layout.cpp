// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's pixel layout: its controls, toolbar, menus and dialogs, placed as the
// window designer placed them.
#include <QAction>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeView>
#include <limits>

#include "app/Unit1.h"
#include "app/Unit1ListModel.h"
#include "platform/widgets/DrawnIcons.h"

namespace {

// Creates the main window's controls at fixed pixel positions and keeps pointers to them for the
// handlers. The icons come first, since toolbar buttons and menu items pick theirs by index, and
// the client area must exist before the toolbar is placed in it. Small helpers create each action
// and give it its object name, so the toolbar and menus are plain sequences of calls whose order
// is the order on screen. Signals are connected elsewhere, once everything here exists.
constexpr int kClientWidth = 248;
constexpr int kClientHeight = 382;

// The place in this array is the image number that the toolbar and menus pass: 0 is "open", 3 is
// "phone_open" and 7 is "reset". Inserting a name anywhere but at the end shifts the icons after
// it.
const char* const kImageNames[] = {"open",       "new",    "save", "phone_open",
                                   "phone_save", "saveas", "exit", "reset"};

}  // namespace

void TForm1::BuildImageList() {
  for (const char* name : kImageNames)
    ImageList1.push_back(platform::DrawnIcon(QString::fromLatin1(name)));
}

void TForm1::BuildControls() {
  // The list, box, buttons, toolbar and status bar are children of this widget, and their
  // coordinates count from its top left corner, below the menu bar.
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("ClientArea"));
  client->setFixedSize(kClientWidth, kClientHeight);
  setCentralWidget(client);

  rows_ = new TWordListModel(this);
  ListView1 = new QTreeView(client);
  ListView1->setObjectName(QStringLiteral("ListView1"));
  // Screen readers name each control by the caption or hint it shows.
  ListView1->setAccessibleName(QStringLiteral("User Dictionary"));
  ListView1->setGeometry(13, 29, 220, 247);
  ListView1->setModel(rows_);
  // Every row is one line of text: no row is measured, so no list action costs a layout
  // per row.
  ListView1->setUniformRowHeights(true);
  // The columns keep their designed widths; the last one does not stretch to the edge.
  ListView1->header()->setStretchLastSection(false);
  // Widths can be set only after setModel, because the header has no columns until then.
  ListView1->setColumnWidth(TWordListModel::kWordColumn, 147);
  ListView1->setColumnWidth(TWordListModel::kPriorityColumn, 50);
  ListView1->setRootIsDecorated(false);
  // One selection at a time, covering a whole row: SelectedPosition asks for selected rows and
  // takes the first.
  ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
  ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Makes the list emit customContextMenuRequested, which ConnectHandlers uses to open PopupMenu1.
  ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
  // The header reports clicks only when its sections are clickable, and sorting by column depends
  // on those clicks.
  ListView1->header()->setSectionsClickable(true);
  ListView1->header()->setSectionsMovable(false);

  GroupBox1 = new QGroupBox(QStringLiteral("New Word Entry"), client);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(12, 279, 223, 48);
  // Title on the frame line, as a framed box at this small size needs.
  GroupBox1->setStyleSheet(QStringLiteral(
      "QGroupBox { border: 1px solid palette(mid); border-radius: 3px; margin-top: 6px; }"
      "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }"));

  // A child of the client area and not of GroupBox1, so its position is in client coordinates. It
  // is created after the box and therefore lies on top of it: the box spans 279 to 327 downwards,
  // the edit 296 to 317.
  Edit1 = new QLineEdit(client);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setAccessibleName(GroupBox1->title());
  Edit1->setGeometry(16, 296, 212, 21);
  // No length limit: a long paste reaches the word rules whole, never cut.
  Edit1->setMaxLength(std::numeric_limits<int>::max());
  // Sends the box's events through TForm1::eventFilter first, where Enter adds a word and reserved
  // characters are stopped.
  Edit1->installEventFilter(this);
  Edit1->setAcceptDrops(false);  // a dropped file opens; it must not land in the box as text

  Button4 = new QPushButton(QStringLiteral("Add word"), client);
  Button4->setObjectName(QStringLiteral("Button4"));
  Button4->setGeometry(15, 333, 75, 25);
  Button4->setAutoDefault(false);

  Button5 = new QPushButton(QStringLiteral("Delete words"), client);
  Button5->setObjectName(QStringLiteral("Button5"));
  Button5->setGeometry(158, 334, 75, 25);
  Button5->setAutoDefault(false);

  // Placed by hand in the client area and not handed to QMainWindow. Use StatusBar1 for messages:
  // calling statusBar() would create a second, empty bar.
  StatusBar1 = new QStatusBar(client);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  // Fills the bottom of the client area: 363 plus 19 is kClientHeight, 382. A change to one of
  // these needs the others changed too.
  StatusBar1->setGeometry(0, 363, kClientWidth, 19);
  StatusBar1->setSizeGripEnabled(false);

  // Each call puts the second control right after the first, so the chain is built from the front:
  // word box, add, list, delete.
  setTabOrder(Edit1, Button4);
  setTabOrder(Button4, ListView1);
  setTabOrder(ListView1, Button5);
}

// The image number is not checked, so it must be an index into ImageList1, which must already be
// filled.
QAction* TForm1::AddToolButton(const char* name, const char* hint, int image) {
  QAction* action = ToolBar1->addAction(ImageList1[image], QString());
  action->setObjectName(QLatin1String(name));
  action->setToolTip(QLatin1String(hint));
  // The toolbar makes a button of its own for the action. Both get the same name, so a search by
  // name finds either one, depending on the type asked for.
  QWidget* button = ToolBar1->widgetForAction(action);
  button->setObjectName(QLatin1String(name));
  button->setAccessibleName(action->toolTip());  // the button shows only its image
  return action;
}

QAction* TForm1::AddToolSeparator(const char* name) {
  QAction* separator = ToolBar1->addSeparator();
  separator->setObjectName(QLatin1String(name));
  ToolBar1->widgetForAction(separator)->setObjectName(QLatin1String(name));
  return separator;
}

// Needs the central widget from BuildControls. Its height of 29 is also the top of ListView1, so
// the two meet without overlapping.
void TForm1::BuildToolBar() {
  ToolBar1 = new QToolBar(centralWidget());
  ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
  ToolBar1->setGeometry(0, 0, kClientWidth, 29);
  ToolBar1->setIconSize(QSize(16, 16));
  ToolBar1->setMovable(false);
  ToolBar1->setFloatable(false);
  // The calls run from left to right on screen, and the numbers in the names do not follow that
  // order: ToolButton5 stands after ToolButton8.
  ToolButton1 = AddToolButton("ToolButton1", "New Dictionary", 1);
  ToolButton2 = AddToolSeparator("ToolButton2");
  ToolButton3 = AddToolButton("ToolButton3", "Open Dictionary", 0);
  ToolButton4 = AddToolButton("ToolButton4", "Open From Phone", 3);
  ToolButton6 = AddToolSeparator("ToolButton6");
  ToolButton7 = AddToolButton("ToolButton7", "Save", 2);
  ToolButton8 = AddToolButton("ToolButton8", "Save As", 5);
  ToolButton5 = AddToolButton("ToolButton5", "Save to Phone", 4);
  ToolButton10 = AddToolSeparator("ToolButton10");
  ToolButton9 = AddToolButton("ToolButton9", "Reset Priority (All)", 7);
}

// A caption of "-" makes a separator, which is named like any other item. Without an image
// argument the number is -1 and no icon is set.
QAction* TForm1::AddMenuItem(QMenu* menu, const char* name, const QString& caption, int image) {
  QAction* action = caption == QLatin1String("-") ? menu->addSeparator() : menu->addAction(caption);
  action->setObjectName(QLatin1String(name));
  if (image >= 0) action->setIcon(ImageList1[image]);
  return action;
}

void TForm1::BuildMenus() {
  menuBar()->setObjectName(QStringLiteral("MainMenu1"));
  File1 = menuBar()->addMenu(QStringLiteral("File"));
  File1->setObjectName(QStringLiteral("File1"));
  New1 = AddMenuItem(File1, "New1", QStringLiteral("New"), 1);
  Open1 = AddMenuItem(File1, "Open1", QStringLiteral("Open..."), 0);
  OpenfromPhone1 = AddMenuItem(File1, "OpenfromPhone1", QStringLiteral("Open from Phone..."), 3);
  N1 = AddMenuItem(File1, "N1", QStringLiteral("-"));
  Save1 = AddMenuItem(File1, "Save1", QStringLiteral("Save"), 2);
  SaveAs1 = AddMenuItem(File1, "SaveAs1", QStringLiteral("Save As..."), 5);
  SaveonPhone1 = AddMenuItem(File1, "SaveonPhone1", QStringLiteral("Save to Phone..."), 4);
  N2 = AddMenuItem(File1, "N2", QStringLiteral("-"));
  Exit1 = AddMenuItem(File1, "Exit1", QStringLiteral("Exit"), 6);

  Options1 = menuBar()->addMenu(QStringLiteral("Help"));
  Options1->setObjectName(QStringLiteral("Options1"));
  QuillixHelp1 = AddMenuItem(Options1, "QuillixHelp1", QStringLiteral("Quillix Help"));
  QuillixHelp1->setShortcut(QKeySequence(Qt::Key_F1));
  // Lets F1 work from the program's other windows too, not just this one. While the item is
  // disabled, the key does nothing.
  QuillixHelp1->setShortcutContext(Qt::ApplicationShortcut);
  N3 = AddMenuItem(Options1, "N3", QStringLiteral("-"));
  About1 = AddMenuItem(Options1, "About1", QStringLiteral("About.."));
}

void TForm1::BuildPopupMenu() {
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  // Other commands address these by position, so the order is fixed.
  Edit2 = AddMenuItem(PopupMenu1, "Edit2", QStringLiteral("Edit"));
  Delete1 = AddMenuItem(PopupMenu1, "Delete1", QStringLiteral("Delete"));
  RestPriorityall1 =
      AddMenuItem(PopupMenu1, "RestPriorityall1", QStringLiteral("Reset Priority (All)"));
  // This caption is only a start: FormCreate replaces it with "Select All" before the window
  // shows.
  SelectAll1 = AddMenuItem(PopupMenu1, "SelectAll1", QStringLiteral("(De)Select All"));
}

void TForm1::BuildDialogs() {
  // Captions and patterns alternate between the bars, giving two choices: *.udb files first, then
  // every file.
  const QString filter = QStringLiteral("MS T9 Dictionary (*.udb)|*.udb|All Files (*.*)|*");
  OpenDialog1.Filter = filter;
  SaveDialog1.Filter = filter;
  SaveDialog1.Title = QStringLiteral("Save T9 Dictionary....");
}
