// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {

namespace {

// The local static is made on the first call, so a sink can be installed at any point of start-up;
// the returned reference lets setMessageSink assign to the same object that show reads.
MessageSink& installedSink() {
  static MessageSink sink;
  return sink;
}

struct BoxLook {
  QString caption;
  QMessageBox::Icon icon;
};

BoxLook lookOf(MessageKind kind) {
  switch (kind) {
    case MessageKind::kWarning:
      return {QCoreApplication::translate("MessageBoxes", "Warning"), QMessageBox::Warning};
    case MessageKind::kInformation:
      return {QCoreApplication::translate("MessageBoxes", "Information"), QMessageBox::Information};
    case MessageKind::kError:
      return {QStringLiteral("Quillix"), QMessageBox::Critical};
    case MessageKind::kPlain:
      break;
  }
  // Reached by kPlain, and by a value outside the enumeration, so each call returns a usable look.
  return {QStringLiteral("Quillix"), QMessageBox::NoIcon};
}

void show(MessageKind kind, const QString& text) {
  // An empty std::function tests false, which is how clearing the sink brings the real boxes back.
  if (installedSink()) {
    installedSink()(kind, text);
    return;
  }
  const BoxLook look = lookOf(kind);
  // With no active window the parent is null and the box stands alone; exec() then holds the
  // caller until it is closed.
  QMessageBox box(look.icon, look.caption, text, QMessageBox::Ok, QApplication::activeWindow());
  box.exec();
}

}  // namespace

void showMessage(const QString& text) { show(MessageKind::kPlain, text); }
void showWarning(const QString& text) { show(MessageKind::kWarning, text); }
void showInformation(const QString& text) { show(MessageKind::kInformation, text); }
void showError(const QString& text) { show(MessageKind::kError, text); }

void setMessageSink(MessageSink sink) { installedSink() = std::move(sink); }

}  // namespace platform
