// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace platform {

// The kinds of modal, single-button boxes the program shows.
enum class MessageKind {
  Plain,        // caption "Quillix", no icon
  Warning,      // caption "Warning", warning icon
  Information,  // caption "Information", information icon
  Error         // an uncaught file error, shown by the command guard
};

void ShowMessage(const QString& text);
void ShowWarning(const QString& text);
void ShowInformation(const QString& text);
void ShowError(const QString& text);

// Tests install a sink to record boxes instead of showing them; an empty sink restores the
// real boxes.
using MessageSink = std::function<void(MessageKind, const QString&)>;
void SetMessageSink(MessageSink sink);

}  // namespace platform
