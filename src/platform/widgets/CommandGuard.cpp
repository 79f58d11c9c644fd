// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/CommandGuard.h"

#include <QCoreApplication>
#include <new>
#include <utility>

#include "platform/widgets/MessageBoxes.h"

namespace platform {

namespace {

ErrorWording& Wording() {
  static ErrorWording wording;
  return wording;
}

QString Worded(const std::exception& error) {
  return Wording() ? Wording()(error) : QString::fromStdString(error.what());
}

}  // namespace

void RunGuarded(const std::function<void()>& command) {
  try {
    command();
  } catch (const std::bad_alloc&) {
    ShowError(QCoreApplication::translate("Message",
                                          "There is not enough memory to finish this command."));
  } catch (const std::exception& error) {
    ShowError(Worded(error));
  }
}

void SetErrorWording(ErrorWording wording) { Wording() = std::move(wording); }

}  // namespace platform
