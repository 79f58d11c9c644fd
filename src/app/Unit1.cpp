// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Unit1.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCollator>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTreeView>

#include "app/Unit1ListModel.h"
#include "app/Unit3.h"
#include "dictionary/Priority.h"
#include "dictionary/WordRules.h"
#include "platform/widgets/CommandGuard.h"
#include "platform/widgets/DrawnIcons.h"
#include "platform/widgets/FilePaths.h"
#include "platform/widgets/WindowFont.h"
#include "ui/filedrag/filedrag.h"

namespace {

// Builds the main window, wires its commands to their handlers and keeps its title, status text,
// word box and list in step with the open dictionary. The constructor makes the controls, connects
// them and then sets the starting state, while the destructor detaches the rows from the words.
// Key presses in the word box pass through an event filter before the box sees them. The list
// shows rows over the document's words, so a handler turns a selected row back into a word
// position before it acts on the document.
const QString kTitle = QStringLiteral("Quillix");

// The prefix brings its own trailing blank: "Loaded " and 12 give "Loaded 12 words". It must hold
// no percent sign followed by a digit, as the second arg call would take that for a place marker.
QString CountText(const char* prefix, std::size_t count) {
  return QStringLiteral("%1%2 words").arg(QLatin1String(prefix)).arg(count);
}

}  // namespace

// ---- construction ----------------------------------------------------------------------

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("Form1"));
  // The list of buttons leaves out maximise, which matches the fixed size set further down.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setWindowIcon(platform::DrawnIcon(QStringLiteral("quillix")));
  setFont(platform::WindowFont());
  // The user's locale orders the words; the rows fold letter case before they collate, as
  // the C locale's collation would otherwise let case decide.
  collator_ = std::make_unique<QCollator>(QLocale());
  collator_->setCaseSensitivity(Qt::CaseInsensitive);

  // The order matters: the toolbar and menus index into the image list, and the toolbar is a child
  // of the central widget that BuildControls makes. ConnectHandlers needs every action to exist,
  // and FormCreate writes to the status bar and to menu items.
  BuildImageList();
  BuildControls();
  BuildToolBar();
  BuildMenus();
  BuildPopupMenu();
  BuildDialogs();
  FileDrag1 = new TFileDrag(this);
  FileDrag1->setObjectName(QStringLiteral("FileDrag1"));
  ConnectHandlers();
  // Ties the window to its size hint, so the user cannot resize it and the hand-placed controls
  // always fit.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  FormCreate();
}

// This body runs before the members are destroyed, so the rows let go of the words while document_
// still holds them.
TForm1::~TForm1() { FormDestroy(); }

// Handler is a pointer to a member function without arguments. Some handlers can throw, as
// ReadDictionary does when a load fails, so the call goes through platform::Guarded and not
// straight from the signal.
template <typename Handler>
void TForm1::OnTriggered(QAction* action, Handler handler) {
  connect(action, &QAction::triggered, this,
          platform::Guarded([this, handler] { (this->*handler)(); }));
}

// A menu item and a toolbar button for the same command share one handler, so both need a row in
// this table. An action left out of it does nothing when chosen.
void TForm1::ConnectHandlers() {
  for (auto [action, handler] : std::initializer_list<std::pair<QAction*, void (TForm1::*)()>>{
           {New1, &TForm1::New1Click},
           {ToolButton1, &TForm1::New1Click},
           {Open1, &TForm1::Open1Click},
           {ToolButton3, &TForm1::Open1Click},
           {OpenfromPhone1, &TForm1::OpenfromPhone1Click},
           {ToolButton4, &TForm1::OpenfromPhone1Click},
           {Save1, &TForm1::Save1Click},
           {ToolButton7, &TForm1::Save1Click},
           {SaveAs1, &TForm1::SaveAs1Click},
           {ToolButton8, &TForm1::SaveAs1Click},
           {SaveonPhone1, &TForm1::SaveonPhone1Click},
           {ToolButton5, &TForm1::SaveonPhone1Click},
           {ToolButton9, &TForm1::ToolButton9Click},
           {Exit1, &TForm1::Exit1Click},
           {QuillixHelp1, &TForm1::Help1Click},
           {About1, &TForm1::About1Click},
           {Edit2, &TForm1::Edit2Click},
           {Delete1, &TForm1::Delete1Click},
           {RestPriorityall1, &TForm1::RestPriorityall1Click},
           {SelectAll1, &TForm1::SelectAll1Click}}) {
    OnTriggered(action, handler);
  }
  connect(Button4, &QPushButton::clicked, this, platform::Guarded([this] { Button4Click(); }));
  connect(Button5, &QPushButton::clicked, this, platform::Guarded([this] { Button5Click(); }));
  connect(ListView1->header(), &QHeaderView::sectionClicked, this, [this](int column) {
    platform::RunGuarded([this, column] { ListView1ColumnClick(column); });
  });
  connect(PopupMenu1, &QMenu::aboutToShow, this, platform::Guarded([this] { PopupMenu1Popup(); }));
  // A scroll area reports this point in its viewport's coordinates, hence the mapping through
  // viewport(). Opening the menu emits aboutToShow, so PopupMenu1Popup sets which items are
  // enabled before they are seen.
  connect(ListView1, &QWidget::customContextMenuRequested, this, [this](const QPoint& point) {
    PopupMenu1->popup(ListView1->viewport()->mapToGlobal(point));
  });
  FileDrag1->SetOnDrop([this](TFileDrag*) { platform::RunGuarded([this] { FileDrag1Drop(); }); });
}

// ---- window texts ----------------------------------------------------------------------

void TForm1::SetTitle(const QString& title) { setWindowTitle(platform::Readable(title)); }

// No timeout is given, so the text stays until the next message.
void TForm1::SetStatusText(const QString& text) { StatusBar1->showMessage(text); }

QString TForm1::StatusText() const { return StatusBar1->currentMessage(); }

QString TForm1::CurrentFileName() const {
  return NamePart(platform::FromFileSystemPath(document_.CurrentFile()));
}

QString TForm1::NamePart(const QString& path) { return QFileInfo(path).fileName(); }

void TForm1::ShowNewTitle() { SetTitle(kTitle); }

void TForm1::ShowSavedTitle(const QString& fileName) {
  SetTitle(kTitle + QStringLiteral(" - ") + fileName);
}

void TForm1::MarkUnsaved() { SetTitle(kTitle + QStringLiteral(" - * ") + CurrentFileName()); }

void TForm1::ShowWordCount(const char* prefix, std::size_t count) {
  SetStatusText(CountText(prefix, count));
}

// Caption and flag change together, because SelectAll1Click reads the flag to decide whether to
// check or uncheck the rows.
void TForm1::SetSelectAllPending() {
  SelectAll1->setText(QStringLiteral("Select All"));
  SelectAllPending = true;
}

// ---- start and stop --------------------------------------------------------------------

void TForm1::FormCreate() {
  ShowNewTitle();
  ShowWordCount("New Dictionary ", document_.Words().Count());
  SortDescending = false;
  SetSelectAllPending();
  // helpFile_ is set only when the file exists. Help1Click tests it again, since it can be called
  // while the menu item is disabled.
  const QString helpPath = platform::FileBesideExecutable(QStringLiteral("QUILLIX.HLP"));
  if (QFileInfo(helpPath).isFile()) {
    helpFile_ = helpPath;
  } else {
    QuillixHelp1->setEnabled(false);
  }
}

void TForm1::FormClose() {
  if (helpWindow_) helpWindow_->close();
}

void TForm1::FormDestroy() {
  rows_->Reset(nullptr, Collator());  // no row may outlive the words it shows
  clearlist();
}

// Closing asks no question: changes are kept as a copy first, then the event is accepted.
void TForm1::closeEvent(QCloseEvent* event) {
  KeepDiscarded();
  FormClose();
  event->accept();
}

void TForm1::showEvent(QShowEvent* event) {
  if (!placed_) {
    // Centre on the desktop the first time the window shows.
    placed_ = true;
    if (const QScreen* screen = QApplication::primaryScreen()) {
      // The frame, title bar included, is centred in the area that taskbars leave free. move()
      // takes the frame's corner, so the two agree.
      QRect frame = frameGeometry();
      frame.moveCenter(screen->availableGeometry().center());
      move(frame.topLeft());
    }
  }
  QMainWindow::showEvent(event);
}

bool TForm1::event(QEvent* event) {
  // The status panel keeps its text until an operation replaces it; menu and toolbar
  // hovering must not clear it.
  if (event->type() == QEvent::StatusTip) return true;
  return QMainWindow::event(event);
}

// Goes through closeEvent, so leaving by the menu keeps unsaved changes just as the close button
// does.
void TForm1::Exit1Click() { close(); }

// ---- new-word box ----------------------------------------------------------------------

bool TForm1::Edit1KeyPress(QChar& key) {
  // Enter adds the word, and a reserved character is dropped. Both set the key to null, which
  // tells the caller that the box must not receive it; any other key stays as it came.
  if (key == QLatin1Char('\r')) {
    AddWordToList(Edit1->text(), t9::kBaseUsage);
    key = QChar();
  } else if (t9::IsReservedCharacter(key.unicode())) {
    key = QChar();
  }
  return !key.isNull();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched != Edit1 || event->type() != QEvent::KeyPress) {
    return QMainWindow::eventFilter(watched, event);
  }
  const auto* keyEvent = static_cast<QKeyEvent*>(event);
  const bool enter = keyEvent->key() == Qt::Key_Return || keyEvent->key() == Qt::Key_Enter;
  // Keys that give no text, such as the arrows, and those that give more than one UTF-16 unit go
  // to the box unchecked.
  if (!enter && keyEvent->text().size() != 1) return false;
  // Return and the keypad's Enter both become '\r', so Edit1KeyPress has one value to test.
  QChar key = enter ? QChar(QLatin1Char('\r')) : keyEvent->text().front();
  bool passOn = true;
  platform::RunGuarded([&] { passOn = Edit1KeyPress(key); });
  // The sense is reversed here: a filter that returns true stops the event, while Edit1KeyPress
  // returns true to let it through.
  return !passOn;
}

void TForm1::Button4Click() { AddWordToList(Edit1->text(), t9::kBaseUsage); }

// ---- help and about --------------------------------------------------------------------

void TForm1::Help1Click() {
  if (helpFile_.isEmpty()) return;
  // Made on first use and then reused. The main window owns it as a child, and the Window flag
  // gives it a frame of its own.
  if (!helpWindow_) {
    helpWindow_ = new QTextBrowser(this);
    helpWindow_->setObjectName(QStringLiteral("HelpWindow"));
    helpWindow_->setWindowFlag(Qt::Window);
    helpWindow_->setWindowTitle(QStringLiteral("Quillix Help"));
    helpWindow_->resize(480, 520);
  }
  // The type is named outright, so Qt does not detect it from the file name.
  helpWindow_->setSource(QUrl::fromLocalFile(helpFile_), QTextDocument::HtmlResource);
  helpWindow_->show();
  helpWindow_->raise();
}

void TForm1::About1Click() {
  TAboutBox box(this);
  box.exec();
}

// ---- the list view ---------------------------------------------------------------------

void TForm1::RefreshWordList() {
  // The rows work on the document's own list, not on a separate one. SortDescending is left alone,
  // so the word order below may run downwards.
  rows_->Reset(&document_.Words(), Collator());
  // Rows always come back in word order, whatever column was sorted last.
  SortRows(TWordListModel::kWordColumn);
}

// Equal rows compare as 0 and so are "not less" in either direction, which a sort needs from its
// comparison.
void TForm1::SortRows(int column) {
  rows_->Sort([this, column](std::size_t position1, std::size_t position2) {
    return ListView1Compare(position1, position2, column) < 0;
  });
}

// Compares instead of subtracting, so no difference can overflow. Priorities 3 and 7 give -1, or 1
// when SortDescending is set; equal values give 0 either way.
int TForm1::ListView1Compare(std::size_t position1, std::size_t position2, int column) const {
  const auto value = [this, column](std::size_t position) -> long long {
    if (column == TWordListModel::kWordColumn) return rows_->WordRank(position);
    if (column == TWordListModel::kPriorityColumn) return rows_->Priority(position);
    return static_cast<long long>(position);  // the hidden column
  };
  const long long first = value(position1);
  const long long second = value(position2);
  const int result = first < second ? -1 : (first > second ? 1 : 0);
  return SortDescending ? -result : result;
}

// Sorting moves rows but not words, so the row number must be translated before it is used on the
// document. The list allows one selected row, so the first is the only one.
std::optional<std::size_t> TForm1::SelectedPosition() const {
  const QModelIndexList selected = ListView1->selectionModel()->selectedRows();
  if (selected.isEmpty()) return std::nullopt;
  return rows_->Position(selected.first().row());
}
