// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Unit2.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <limits>

#include "app/TrackBar.h"
#include "app/WordEditHost.h"
#include "app/WordText.h"
#include "dictionary/Priority.h"
#include "dictionary/WordRules.h"
#include "platform/widgets/CommandGuard.h"
#include "platform/widgets/MessageBoxes.h"
#include "platform/widgets/WindowFont.h"

namespace {

// The comparison is strict: priority 15 shows no warning, 16 does.
constexpr int kWarningAbovePriority = 15;
constexpr int kMiddleTick = 8;

// The label takes the size of its caption in the font it has at this moment; a later font change
// does not resize it.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, int left, int top) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->move(left, top);
  label->adjustSize();
  return label;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, const QRect& geometry) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setGeometry(geometry);
  return edit;
}

// Neither button may be pressed by Enter, so neither becomes the default.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption,
                        const QRect& geometry) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(geometry);
  button->setAutoDefault(false);
  button->setDefault(false);
  return button;
}

}  // namespace

// The host is kept by reference, so it must outlive the dialog. The owner must not be null,
// because CentreOnOwner reads its frame without a test.
TForm2::TForm2(QWidget* owner, const TWordEditHost& host)
    : QDialog(owner,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      host_(host) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(QStringLiteral(" Edit word"));
  setModal(true);
  setFixedSize(138, 125);
  setFont(platform::WindowFont());
  QPalette colours = palette();
  // The background is filled with the palette's Window colour, which is replaced here by the
  // button colour.
  colours.setColor(QPalette::Window, colours.color(QPalette::Button));
  setPalette(colours);
  setAutoFillBackground(true);
  BuildControls();
  // The handlers are connected once every control exists, as their pointers are null before that.
  // Setting the slider's range while building therefore runs no handler.
  ConnectHandlers();
  Edit1->setFocus();
}

void TForm2::BuildControls() {
  Label1 = MakeLabel(this, "Label1", QStringLiteral("Word"), 5, 5);
  Edit1 = MakeEdit(this, "Edit1", QRect(41, 4, 87, 21));
  // No length limit: a text too long for the dictionary is refused whole, never cut.
  Edit1->setMaxLength(std::numeric_limits<int>::max());
  // The dialog sees each key meant for this box before the box does, which lets eventFilter stop a
  // character from being entered.
  Edit1->installEventFilter(this);
  Label2 = MakeLabel(this, "Label2", QStringLiteral("Priority"), 4, 36);
  Edit2 = MakeEdit(this, "Edit2", QRect(41, 32, 27, 21));
  // The user cannot type here; the number comes from LoadWord and from the slider. Setting the
  // text in code still works and still emits textChanged.
  Edit2->setReadOnly(true);
  // Screen readers name the boxes and the slider by the captions beside them.
  Edit1->setAccessibleName(Label1->text());
  Edit2->setAccessibleName(Label2->text());

  // The label stays hidden until Edit2Change finds a priority above the limit. Its size is set by
  // hand because the caption was measured before the font turned bold.
  Label5 = MakeLabel(this, "Label5", QStringLiteral("WARNING!"), 70, 35);
  Label5->resize(65, 13);
  QFont bold = Label5->font();
  bold.setBold(true);
  Label5->setFont(bold);
  Label5->setStyleSheet(QStringLiteral("color: red"));
  Label5->hide();

  TrackBar1 = new TTrackBar(this);
  TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
  TrackBar1->setGeometry(4, 56, 132, 24);
  // The slider clamps whatever value it is given to this range.
  TrackBar1->setRange(t9::kLowestPriority, t9::kHighestPriority);
  TrackBar1->setSingleStep(1);
  TrackBar1->setAccessibleName(Label2->text());
  Label3 = MakeLabel(this, "Label3", QStringLiteral("Low"), 5, 77);
  Label4 = MakeLabel(this, "Label4", QStringLiteral("High"), 114, 77);

  Button1 = MakeButton(this, "Button1", QStringLiteral("Save"), QRect(5, 95, 55, 25));
  Button2 = MakeButton(this, "Button2", QStringLiteral("Cancel"), QRect(78, 95, 55, 25));

  // This hidden box carries the word's position as decimal text from LoadWord to CheckEdits. It
  // takes no focus, so the Tab key passes it by.
  Edit3 = MakeEdit(this, "Edit3", QRect(132, 55, 34, 21));
  Edit3->setFocusPolicy(Qt::NoFocus);
  Edit3->hide();

  setTabOrder(Edit1, Edit2);
  setTabOrder(Edit2, TrackBar1);
  setTabOrder(TrackBar1, Button1);
  setTabOrder(Button1, Button2);
}

void TForm2::ConnectHandlers() {
  // A change runs in a chain: the slider writes its value into Edit2, and Edit2's new text decides
  // whether the warning shows. Moving from 15 to 16 puts "16" in the box and makes Label5 visible.
  connect(TrackBar1, &QSlider::valueChanged, this,
          platform::Guarded([this] { TrackBar1Change(); }));
  connect(Edit2, &QLineEdit::textChanged, this, platform::Guarded([this] { Edit2Change(); }));
  connect(Button1, &QPushButton::clicked, this, platform::Guarded([this] { Button1Click(); }));
  connect(Button2, &QPushButton::clicked, this, platform::Guarded([this] { Button2Click(); }));
}

void TForm2::LoadWord(const t9::T9Word& word, std::size_t position) {
  // The copy keeps the word's original text and usage for FormShow, independent of later changes
  // to the list or the boxes.
  loaded_ = word;
  const int priority = t9::PriorityOfUsage(word.Usage);
  Edit1->setText(WordToQString(word.Text));
  // The box is filled directly because the slider emits valueChanged only when its value differs.
  // A word whose priority the slider already shows would otherwise leave the box as it was.
  Edit2->setText(QString::number(priority));
  TrackBar1->SetTick(kMiddleTick);
  TrackBar1->setValue(priority);
  Edit3->setText(QString::number(position));
}

void TForm2::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, for instance when a minimised window is
  // restored. They must neither move the dialog nor take the old values again.
  if (event->spontaneous()) return;
  CentreOnOwner();
  FormShow();
}

// Placed once its frame is known, so the whole window sits over the main window's centre.
void TForm2::CentreOnOwner() {
  QRect frame = frameGeometry();
  frame.moveCenter(parentWidget()->frameGeometry().center());
  // move() places the frame's corner, not the client area's, so the frame rectangle's top left is
  // the right point to pass.
  move(frame.topLeft());
}

void TForm2::FormShow() {
  // The values come from the last LoadWord, which therefore has to run before the dialog is shown.
  OldText = loaded_.Text;
  OldUsage = loaded_.Usage;
}

// Escape closes nothing here: only Cancel and the close box do.
void TForm2::keyPressEvent(QKeyEvent* event) {
  // QDialog would reject the dialog on this key, so the event is accepted here and never reaches
  // the base class.
  if (event->matches(QKeySequence::Cancel)) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool TForm2::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Edit1 && event->type() == QEvent::KeyPress) {
    const QString typed = static_cast<QKeyEvent*>(event)->text();
    // Keys without text, such as the arrows, and those that give more than one UTF-16 unit skip
    // the test and go on to the box.
    if (typed.size() == 1) {
      QChar key = typed.front();
      // Returning true ends the event here, so the box never receives the character.
      if (!Edit1KeyPress(key)) return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

bool TForm2::Edit1KeyPress(QChar& key) {
  if (t9::IsReservedCharacter(key.unicode())) {
    key = QChar(0);
    return false;
  }
  return true;
}

void TForm2::TrackBar1Change() { Edit2->setText(QString::number(TrackBar1->value())); }

// Text that is no number, an empty box included, reads as 0 and hides the warning.
void TForm2::Edit2Change() { Label5->setVisible(Edit2->text().toInt() > kWarningAbovePriority); }

void TForm2::Button1Click() { CheckEdits(); }

// The edits live only in the controls until CheckEdits runs, so closing drops them.
void TForm2::Button2Click() { close(); }

void TForm2::CheckEdits() {
  // The text goes over as typed; cleaning and lower-casing happen when the document adds it. The
  // position is read from Edit3 on each Save, since a refused one may have moved the word.
  const DictionaryDocument::Replacement replacement = host_.ReplaceWord(
      Edit3->text().toULongLong(), WordFromQString(Edit1->text()), Edit2->text().toInt());
  switch (replacement.outcome) {
    case DictionaryDocument::ReplaceOutcome::kDuplicate:
      platform::ShowMessage(QStringLiteral("Word already exists!"));
      // The dialog stays open with the text in place, so the user can change it and save again.
      // The list has not been touched.
      break;
    case DictionaryDocument::ReplaceOutcome::kNoRoom:
      platform::ShowInformation(QStringLiteral(
          "Not enough space in Dictionary to add a word of that length!\r\nPlease delete one or "
          "more words and try again"));
      // The old word is back at the end of the list; a further Save takes out that word.
      Edit3->setText(QString::number(replacement.position));
      break;
    case DictionaryDocument::ReplaceOutcome::kUnchanged:
    case DictionaryDocument::ReplaceOutcome::kReplaced:
      close();
      break;
  }
}
