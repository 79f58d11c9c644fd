// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AboutDialog.h"

#include <QFile>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/files/FilePaths.h"
#include "platform/widgets/DrawnIcons.h"
#include "platform/widgets/WindowFont.h"

namespace {

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QLatin1String(name));
  label->setGeometry(geometry);
  return label;
}

constexpr int kBoxWidth = 203;
constexpr int kMargin = 8;
constexpr int kNoticeTop = 96;
constexpr int kButtonHeight = 25;

// The licence's text: the copy installed beside the program (on Windows), else the system's.
QString LicenceText() {
  for (const QString& path : {platform::FileBesideExecutable(QStringLiteral("COPYING.txt")),
                              QStringLiteral("/usr/share/common-licenses/GPL-3")}) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) return QString::fromUtf8(file.readAll());
  }
  return AboutDialog::tr(
      "The GNU General Public License, version 3, is at https://www.gnu.org/licenses/gpl-3.0.html");
}

}  // namespace

AboutDialog::AboutDialog(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(tr("About"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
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
  creditsLabel =
      MakeLabel(panel, "Credits", tr("T9 user dictionary editor"), QRect(12, 42, 165, 15));
  creditsLabel->setAlignment(Qt::AlignHCenter);
  teamLabel = MakeLabel(panel, "Label1", tr("Made by the Quillix team"), QRect(8, 60, 172, 15));

  const int buttonsTop = BuildNotice();
  licenceButton = new QPushButton(tr("License..."), this);
  licenceButton->setObjectName(QStringLiteral("LicenseButton"));
  licenceButton->setGeometry(kMargin, buttonsTop, 90, kButtonHeight);
  licenceButton->setAutoDefault(false);
  connect(licenceButton, &QPushButton::clicked, this, &AboutDialog::onLicenceClicked);

  okButton = new QPushButton(tr("OK"), this);
  okButton->setObjectName(QStringLiteral("OKButton"));
  okButton->setGeometry(kBoxWidth - kMargin - 68, buttonsTop, 68, kButtonHeight);
  okButton->setDefault(true);
  connect(okButton, &QPushButton::clicked, this, &AboutDialog::onOkClicked);
  setFixedSize(kBoxWidth, buttonsTop + kButtonHeight + 7);
}

// The notice that the licence asks for, under the panel; the box grows to hold it in any
// language. Answers the top of the buttons.
int AboutDialog::BuildNotice() {
  int top = kNoticeTop;
  const auto addLine = [this, &top](const char* name, const QString& text) {
    QLabel* label = MakeLabel(this, name, text, {});
    label->setWordWrap(true);
    const int width = kBoxWidth - 2 * kMargin;
    label->setGeometry(kMargin, top, width, label->heightForWidth(width));
    top += label->height() + 4;
    return label;
  };
  copyrightLabel = addLine("Copyright", tr("Copyright © 2026 The Quillix developers"));
  warrantyLabel = addLine("Warranty", tr("This program comes with ABSOLUTELY NO WARRANTY. It is "
                                         "free software under the GNU General Public License, "
                                         "version 3 or later."));
  // The user guide has no translations; a translated box says so.
  const char* const guide = QT_TR_NOOP("The user guide (F1) is in English.");
  if (tr(guide) != QLatin1String(guide)) helpLanguageLabel = addLine("HelpLanguage", tr(guide));
  return top + 4;
}

void AboutDialog::onLicenceClicked() {
  if (!licenceWindow) {
    licenceWindow = new QPlainTextEdit(this);
    licenceWindow->setObjectName(QStringLiteral("LicenseWindow"));
    licenceWindow->setWindowFlag(Qt::Window);
    licenceWindow->setWindowTitle(tr("License"));
    licenceWindow->setReadOnly(true);
    licenceWindow->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    licenceWindow->setPlainText(LicenceText());
    licenceWindow->resize(600, 520);
  }
  licenceWindow->show();
  licenceWindow->raise();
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
