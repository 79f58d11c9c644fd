// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/CommandGuard.h"

#include <QCoreApplication>
#include <exception>
#include <new>

#include "platform/widgets/MessageBoxes.h"

namespace platform {

void runGuarded(const std::function<void()>& command) {
  try {
    command();
  } catch (const std::bad_alloc&) {
    // std::bad_alloc is itself a std::exception, so this handler has to stand first: after the
    // general one it would never run, and the box would show the text of what().
    showError(QCoreApplication::translate("Message",
                                          "There is not enough memory to finish this command."));
  } catch (const std::exception& error) {
    showError(QString::fromStdString(error.what()));
  }
}

}  // namespace platform
