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

// Builds the About box as a fixed-size dialog placed by hand in pixels, and opens the licence text
// in a second window on request. The constructor fills the panel first, then calls buildNotice,
// whose result sets the top of both buttons and through them the height of the box. Panel and
// notice labels come from one helper, which gives each an object name and a Qt parent that deletes
// it. The licence window is a child of the dialog as well, so it goes with it.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QLatin1String(name));
  label->setGeometry(geometry);
  return label;
}

constexpr int kBoxWidth = 203;
constexpr int kMargin = 8;
// The panel ends at y = 8 + 81 = 89, which leaves 7 pixels above the notice.
constexpr int kNoticeTop = 96;
constexpr int kButtonHeight = 25;

// The licence's text: the copy installed beside the program (on Windows), else the system's.
QString licenceText() {
  // The first path that opens wins; if neither does, the caller still gets a sentence to show.
  for (const QString& path : {platform::fileBesideExecutable(QStringLiteral("COPYING.txt")),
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
  // This replaces the whole set of flags, so Qt::Dialog is repeated: without it an owned box would
  // become a child drawn inside its owner.
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setWindowOpacity(225.0 / 255.0);
  setFont(platform::windowFont());

  panel_ = new QFrame(this);
  panel_->setObjectName(QStringLiteral("Panel1"));
  panel_->setGeometry(8, 8, 189, 81);
  panel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel_->setLineWidth(2);

  programIcon_ = makeLabel(panel_, "ProgramIcon", {}, QRect(8, 6, 32, 32));
  programIcon_->setPixmap(platform::drawnIcon(QStringLiteral("quillix")).pixmap(32, 32));
  programIcon_->setAccessibleName(QStringLiteral("Quillix"));  // a picture has no caption
  productName_ = makeLabel(panel_, "ProductName", QStringLiteral("Quillix"), QRect(58, 6, 120, 15));
  QFont bold = productName_->font();
  bold.setBold(true);
  productName_->setFont(bold);
  versionLabel_ =
      makeLabel(panel_, "Version", QStringLiteral(QUILLIX_VERSION), QRect(60, 23, 110, 15));
  creditsLabel_ =
      makeLabel(panel_, "Credits", tr("T9 user dictionary editor"), QRect(12, 42, 165, 15));
  creditsLabel_->setAlignment(Qt::AlignHCenter);
  teamLabel_ = makeLabel(panel_, "Label1", tr("Made by the Quillix team"), QRect(8, 60, 172, 15));

  const int buttonsTop = buildNotice();
  licenceButton_ = new QPushButton(tr("License..."), this);
  licenceButton_->setObjectName(QStringLiteral("LicenseButton"));
  licenceButton_->setGeometry(kMargin, buttonsTop, 90, kButtonHeight);
  // Push buttons in a dialog are auto-default, so Enter would press this one while it has the
  // focus; switched off, Enter goes to OK.
  licenceButton_->setAutoDefault(false);
  connect(licenceButton_, &QPushButton::clicked, this, &AboutDialog::onLicenceClicked);

  okButton_ = new QPushButton(tr("OK"), this);
  okButton_->setObjectName(QStringLiteral("OKButton"));
  // Right-aligned: 203 - 8 - 68 = 127, so the button ends at 195, one margin from the edge.
  okButton_->setGeometry(kBoxWidth - kMargin - 68, buttonsTop, 68, kButtonHeight);
  okButton_->setDefault(true);
  connect(okButton_, &QPushButton::clicked, this, &AboutDialog::onOkClicked);
  setFixedSize(kBoxWidth, buttonsTop + kButtonHeight + 7);
}

// The notice that the licence asks for, under the panel; the box grows to hold it in any
// language. Answers the top of the buttons.
int AboutDialog::buildNotice() {
  int top = kNoticeTop;
  const auto addLine = [this, &top](const char* name, const QString& text) {
    QLabel* label = makeLabel(this, name, text, {});
    label->setWordWrap(true);
    const int width = kBoxWidth - 2 * kMargin;
    // The height is that of the text wrapped at 203 - 16 = 187 pixels; a label 30 high moves the
    // next one down by 34.
    label->setGeometry(kMargin, top, width, label->heightForWidth(width));
    top += label->height() + 4;
    return label;
  };
  copyrightLabel_ = addLine("Copyright", tr("Copyright © 2026 The Quillix developers"));
  warrantyLabel_ = addLine("Warranty", tr("This program comes with ABSOLUTELY NO WARRANTY. It is "
                                          "free software under the GNU General Public License, "
                                          "version 3 or later."));
  // The user guide has no translations; a translated box says so.
  const char* const guide = QT_TR_NOOP("The user guide (F1) is in English.");
  // Without a translation tr gives back its source text, so equal strings mean no extra line, and
  // helpLanguageLabel_ stays null.
  if (tr(guide) != QLatin1String(guide)) helpLanguageLabel_ = addLine("HelpLanguage", tr(guide));
  return top + 4;
}

void AboutDialog::onLicenceClicked() {
  if (!licenceWindow_) {
    licenceWindow_ = new QPlainTextEdit(this);
    licenceWindow_->setObjectName(QStringLiteral("LicenseWindow"));
    // Makes the child a window of its own; otherwise the text would be drawn inside the small box.
    licenceWindow_->setWindowFlag(Qt::Window);
    licenceWindow_->setWindowTitle(tr("License"));
    licenceWindow_->setReadOnly(true);
    licenceWindow_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    licenceWindow_->setPlainText(licenceText());
    licenceWindow_->resize(600, 520);
  }
  licenceWindow_->show();
  // On a later click the window may already be open but covered.
  licenceWindow_->raise();
}

void AboutDialog::onOkClicked() { close(); }

void AboutDialog::showEvent(QShowEvent* event) {
  // Centred over the main window.
  if (parentWidget()) {
    QRect frame = frameGeometry();
    frame.moveCenter(parentWidget()->frameGeometry().center());
    // Moved before the base handler runs, because QDialog picks a position itself for a box not
    // yet moved.
    move(frame.topLeft());
  }
  QDialog::showEvent(event);
}
