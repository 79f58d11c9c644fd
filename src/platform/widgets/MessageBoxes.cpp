// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {

namespace {

MessageSink& Sink() {
  static MessageSink sink;
  return sink;
}

struct BoxLook {
  QString caption;
  QMessageBox::Icon icon;
};

BoxLook LookOf(MessageKind kind) {
  switch (kind) {
    case MessageKind::Warning:
      return {QCoreApplication::translate("MessageBoxes", "Warning"), QMessageBox::Warning};
    case MessageKind::Information:
      return {QCoreApplication::translate("MessageBoxes", "Information"), QMessageBox::Information};
    case MessageKind::Error:
      return {QStringLiteral("Quillix"), QMessageBox::Critical};
    case MessageKind::Plain:
      break;
  }
  return {QStringLiteral("Quillix"), QMessageBox::NoIcon};
}

void Show(MessageKind kind, const QString& text) {
  if (Sink()) {
    Sink()(kind, text);
    return;
  }
  const BoxLook look = LookOf(kind);
  QMessageBox box(look.icon, look.caption, text, QMessageBox::Ok, QApplication::activeWindow());
  box.exec();
}

}  // namespace

void ShowMessage(const QString& text) { Show(MessageKind::Plain, text); }
void ShowWarning(const QString& text) { Show(MessageKind::Warning, text); }
void ShowInformation(const QString& text) { Show(MessageKind::Information, text); }
void ShowError(const QString& text) { Show(MessageKind::Error, text); }

void SetMessageSink(MessageSink sink) { Sink() = std::move(sink); }

}  // namespace platform
