// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace platform {

// The kinds of modal, single-button boxes the program shows.
enum class MessageKind {
  kPlain,        // caption "Quillix", no icon
  kWarning,      // caption "Warning", warning icon
  kInformation,  // caption "Information", information icon
  kError         // an uncaught file error, shown by the command guard
};

void showMessage(const QString& text);
void showWarning(const QString& text);
void showInformation(const QString& text);
void showError(const QString& text);

// Tests install a sink to record boxes instead of showing them; an empty sink restores the
// real boxes.
using MessageSink = std::function<void(MessageKind, const QString&)>;
void setMessageSink(MessageSink sink);

}  // namespace platform
