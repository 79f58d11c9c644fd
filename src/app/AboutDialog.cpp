// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AboutDialog.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "platform/widgets/DrawnIcons.h"
#include "platform/widgets/WindowFont.h"

namespace {

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QLatin1String(name));
  label->setGeometry(geometry);
  return label;
}

}  // namespace

AboutDialog::AboutDialog(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(QStringLiteral("About"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(203, 128);
  setWindowOpacity(225.0 / 255.0);
  setFont(platform::WindowFont());

  panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setGeometry(8, 8, 189, 81);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setLineWidth(2);

  programIcon = MakeLabel(panel, "ProgramIcon", {}, QRect(8, 6, 32, 32));
  programIcon->setPixmap(platform::DrawnIcon(QStringLiteral("quillix")).pixmap(32, 32));
  programIcon->setAccessibleName(QStringLiteral("Quillix"));  // a picture has no caption
  productName = MakeLabel(panel, "ProductName", QStringLiteral("Quillix"), QRect(58, 6, 120, 15));
  QFont bold = productName->font();
  bold.setBold(true);
  productName->setFont(bold);
  versionLabel =
      MakeLabel(panel, "Version", QStringLiteral(QUILLIX_VERSION), QRect(60, 23, 110, 15));
  creditsLabel = MakeLabel(panel, "Credits", QStringLiteral("T9 user dictionary editor"),
                           QRect(12, 42, 165, 15));
  creditsLabel->setAlignment(Qt::AlignHCenter);
  teamLabel =
      MakeLabel(panel, "Label1", QStringLiteral("Made by the Quillix team"), QRect(8, 60, 172, 15));

  okButton = new QPushButton(QStringLiteral("OK"), this);
  okButton->setObjectName(QStringLiteral("OKButton"));
  okButton->setGeometry(69, 96, 68, 25);
  okButton->setDefault(true);
  connect(okButton, &QPushButton::clicked, this, &AboutDialog::onOkClicked);
}

void AboutDialog::onOkClicked() { close(); }

void AboutDialog::showEvent(QShowEvent* event) {
  // Centred over the main window.
  if (parentWidget()) {
    QRect frame = frameGeometry();
    frame.moveCenter(parentWidget()->frameGeometry().center());
    move(frame.topLeft());
  }
  QDialog::showEvent(event);
}
