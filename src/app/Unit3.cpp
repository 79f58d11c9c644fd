// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Unit3.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "platform/widgets/DrawnIcons.h"
#include "platform/widgets/WindowFont.h"

namespace {

// The geometry is relative to the parent, so labels made on Panel1 are placed from the panel's
// corner, not the dialog's.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QLatin1String(name));
  label->setGeometry(geometry);
  return label;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(QStringLiteral("About"));
  // This replaces the whole set of flags. It has to come before the box is shown, because Qt hides
  // a visible window whose flags change.
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(203, 128);
  // The quotient is about 0.88; with whole numbers the division would give 0, a fully transparent
  // window.
  setWindowOpacity(225.0 / 255.0);
  setFont(platform::WindowFont());

  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setGeometry(8, 8, 189, 81);
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Panel1->setLineWidth(2);

  ProgramIcon = MakeLabel(Panel1, "ProgramIcon", {}, QRect(8, 6, 32, 32));
  // The pixmap is asked for at 32 by 32 to match the label's geometry.
  ProgramIcon->setPixmap(platform::DrawnIcon(QStringLiteral("quillix")).pixmap(32, 32));
  ProgramIcon->setAccessibleName(QStringLiteral("Quillix"));  // a picture has no caption
  ProductName = MakeLabel(Panel1, "ProductName", QStringLiteral("Quillix"), QRect(58, 6, 120, 15));
  QFont bold = ProductName->font();
  bold.setBold(true);
  ProductName->setFont(bold);
  // QStringLiteral needs a string literal, so the macro must expand to quoted text.
  Version = MakeLabel(Panel1, "Version", QStringLiteral(QUILLIX_VERSION), QRect(60, 23, 110, 15));
  Credits = MakeLabel(Panel1, "Credits", QStringLiteral("T9 user dictionary editor"),
                      QRect(12, 42, 165, 15));
  Credits->setAlignment(Qt::AlignHCenter);
  Label1 = MakeLabel(Panel1, "Label1", QStringLiteral("Made by the Quillix team"),
                     QRect(8, 60, 172, 15));

  OKButton = new QPushButton(QStringLiteral("OK"), this);
  OKButton->setObjectName(QStringLiteral("OKButton"));
  OKButton->setGeometry(69, 96, 68, 25);
  // Enter presses the default button, so it closes the box as a click does.
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
}

void TAboutBox::OKButtonClick() { close(); }

void TAboutBox::showEvent(QShowEvent* event) {
  // Centred over the main window.
  if (parentWidget()) {
    // Without an owner this step is skipped and placement is left to Qt and the window system. It
    // runs before the base handler and on every show event.
    QRect frame = frameGeometry();
    frame.moveCenter(parentWidget()->frameGeometry().center());
    move(frame.topLeft());
  }
  QDialog::showEvent(event);
}
