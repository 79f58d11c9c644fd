// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/EditWordDialog.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <limits>

#include "app/TrackBar.h"
#include "app/WordEditHost.h"
#include "app/WordText.h"
#include "core/Priority.h"
#include "core/WordRules.h"
#include "platform/widgets/CommandGuard.h"
#include "platform/widgets/MessageBoxes.h"
#include "platform/widgets/WindowFont.h"

namespace {

// Lets the user change one word's text and priority in a small fixed-size modal window. loadWord
// fills the controls and stores the word's list position as text in a hidden box. Slider moves are
// copied into the read-only priority box, whose text change in turn switches the warning on or
// off. Save reads position, word and priority back from the boxes and passes them to the host,
// whose outcome decides whether the window closes. loadWord has to run before Save, because an
// empty position box would read as 0.
constexpr int kWarningAbovePriority = 15;
constexpr int kMiddleTick = 8;

// No layout manages the controls, so a label is fitted to its caption here and a longer
// translation grows to the right from `left`. The parent owns the label and deletes it.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption, int left, int top) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->move(left, top);
  label->adjustSize();
  return label;
}

QLineEdit* makeEdit(QWidget* parent, const char* name, const QRect& geometry) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setGeometry(geometry);
  return edit;
}

// Neither button may be pressed by Enter, so neither becomes the default.
QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption,
                        const QRect& geometry) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(geometry);
  button->setAutoDefault(false);
  button->setDefault(false);
  return button;
}

}  // namespace

// The host is kept by reference and must outlive the dialog; the owner must not be null, since
// centreOnOwner reads its frame. buildControls comes before connectHandlers and setFocus, which
// use the pointers it sets.
EditWordDialog::EditWordDialog(QWidget* owner, const WordEditHost& host)
    : QDialog(owner,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      host_(host) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(tr(" Edit word"));
  setModal(true);
  setFixedSize(138, 125);
  setFont(platform::windowFont());
  QPalette colours = palette();
  colours.setColor(QPalette::Window, colours.color(QPalette::Button));
  setPalette(colours);
  setAutoFillBackground(true);
  buildControls();
  connectHandlers();
  wordEdit_->setFocus();
}

void EditWordDialog::buildControls() {
  wordLabel_ = makeLabel(this, "Label1", tr("Word"), 5, 5);
  wordEdit_ = makeEdit(this, "Edit1", QRect(41, 4, 87, 21));
  // No length limit: a text too long for the dictionary is refused whole, never cut.
  wordEdit_->setMaxLength(std::numeric_limits<int>::max());
  // The filter sees each key before the box does, which lets eventFilter stop a character from
  // being inserted.
  wordEdit_->installEventFilter(this);
  priorityLabel_ = makeLabel(this, "Label2", tr("Priority"), 4, 36);
  priorityEdit_ = makeEdit(this, "Edit2", QRect(41, 32, 27, 21));
  priorityEdit_->setReadOnly(true);
  // Screen readers name the boxes and the slider by the captions beside them.
  wordEdit_->setAccessibleName(wordLabel_->text());
  priorityEdit_->setAccessibleName(priorityLabel_->text());

  warningLabel_ = makeLabel(this, "Label5", tr("WARNING!"), 70, 35);
  // Replaces the size makeLabel fitted to the caption: from x = 70 the label ends at 135, inside
  // the window's width of 138.
  warningLabel_->resize(65, 13);
  QFont bold = warningLabel_->font();
  bold.setBold(true);
  warningLabel_->setFont(bold);
  warningLabel_->setStyleSheet(QStringLiteral("color: red"));
  warningLabel_->hide();

  prioritySlider_ = new TrackBar(this);
  prioritySlider_->setObjectName(QStringLiteral("TrackBar1"));
  prioritySlider_->setGeometry(4, 56, 132, 24);
  prioritySlider_->setRange(t9::kLowestPriority, t9::kHighestPriority);
  prioritySlider_->setSingleStep(1);
  prioritySlider_->setAccessibleName(priorityLabel_->text());
  lowLabel_ = makeLabel(this, "Label3", tr("Low"), 5, 77);
  highLabel_ = makeLabel(this, "Label4", tr("High"), 114, 77);

  saveButton_ = makeButton(this, "Button1", tr("Save"), QRect(5, 95, 55, 25));
  cancelButton_ = makeButton(this, "Button2", tr("Cancel"), QRect(78, 95, 55, 25));

  // Serves as storage only: loadWord writes the position here and checkEdits reads it. It takes no
  // focus and is left out of the tab order below.
  positionEdit_ = makeEdit(this, "Edit3", QRect(132, 55, 34, 21));
  positionEdit_->setFocusPolicy(Qt::NoFocus);
  positionEdit_->hide();

  setTabOrder(wordEdit_, priorityEdit_);
  setTabOrder(priorityEdit_, prioritySlider_);
  setTabOrder(prioritySlider_, saveButton_);
  setTabOrder(saveButton_, cancelButton_);
}

void EditWordDialog::connectHandlers() {
  connect(prioritySlider_, &QSlider::valueChanged, this,
          platform::guarded([this] { onPrioritySliderChanged(); }));
  connect(priorityEdit_, &QLineEdit::textChanged, this,
          platform::guarded([this] { onPriorityEditChanged(); }));
  connect(saveButton_, &QPushButton::clicked, this, platform::guarded([this] { onSaveClicked(); }));
  connect(cancelButton_, &QPushButton::clicked, this,
          platform::guarded([this] { onCancelClicked(); }));
}

// The priority box is set directly as well as through the slider, because setValue emits
// valueChanged only when the value differs; a word whose priority the slider already shows would
// otherwise leave the box stale or empty.
void EditWordDialog::loadWord(const t9::T9Word& word, std::size_t position) {
  const int priority = t9::priorityOfUsage(word.usage);
  wordEdit_->setText(wordToQString(word.text));
  priorityEdit_->setText(QString::number(priority));
  prioritySlider_->setTick(kMiddleTick);
  prioritySlider_->setValue(priority);
  positionEdit_->setText(QString::number(position));
}

void EditWordDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, such as a restore after minimising;
  // centring again then would undo a move made by the user.
  if (event->spontaneous()) return;
  centreOnOwner();
}

// Placed once its frame is known, so the whole window sits over the main window's centre.
void EditWordDialog::centreOnOwner() {
  QRect frame = frameGeometry();
  frame.moveCenter(parentWidget()->frameGeometry().center());
  move(frame.topLeft());
}

// Escape closes nothing here: only Cancel and the close box do.
void EditWordDialog::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Cancel)) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

// Returning true swallows the key. Keys that yield no text, such as the arrows, skip the check and
// reach the box unchanged.
bool EditWordDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == wordEdit_ && event->type() == QEvent::KeyPress) {
    const QString typed = static_cast<QKeyEvent*>(event)->text();
    if (typed.size() == 1) {
      QChar key = typed.front();
      if (!onWordKeyPress(key)) return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// The caller passes a copy of the character, so clearing `key` does not alter the event; the false
// result is what stops the key.
bool EditWordDialog::onWordKeyPress(QChar& key) {
  if (t9::isReservedCharacter(key.unicode())) {
    key = QChar(0);
    return false;
  }
  return true;
}

void EditWordDialog::onPrioritySliderChanged() {
  priorityEdit_->setText(QString::number(prioritySlider_->value()));
}

void EditWordDialog::onPriorityEditChanged() {
  // With the limit at 15, priority 15 keeps the warning hidden and 16 shows it. Text that is not a
  // number converts to 0 and hides it.
  warningLabel_->setVisible(priorityEdit_->text().toInt() > kWarningAbovePriority);
}

void EditWordDialog::onSaveClicked() { checkEdits(); }

void EditWordDialog::onCancelClicked() { close(); }

// The dialog closes only when the host reports the word replaced or unchanged; after a duplicate
// or lack of room it stays open with the typed text, ready for another try. The switch has no
// default, so an outcome added without a case would leave the dialog open with no message.
void EditWordDialog::checkEdits() {
  const DictionaryDocument::Replacement replacement =
      host_.replaceWord(positionEdit_->text().toULongLong(), wordFromQString(wordEdit_->text()),
                        priorityEdit_->text().toInt());
  switch (replacement.outcome) {
    case DictionaryDocument::ReplaceOutcome::kDuplicate:
      platform::showMessage(QCoreApplication::translate("Message", "Word already exists!"));
      break;
    case DictionaryDocument::ReplaceOutcome::kNoRoom:
      platform::showInformation(QCoreApplication::translate(
          "Message",
          "Not enough space in Dictionary to add a word of that length!\r\nPlease delete one or "
          "more words and try again"));
      // The old word is back at the end of the list; a further Save takes out that word.
      positionEdit_->setText(QString::number(replacement.position));
      break;
    case DictionaryDocument::ReplaceOutcome::kUnchanged:
    case DictionaryDocument::ReplaceOutcome::kReplaced:
      close();
      break;
  }
}
