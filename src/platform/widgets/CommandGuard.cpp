#include "CommandGuard.h"

#include <exception>

#include "MessageBoxes.h"

namespace platform {

void RunGuarded(const std::function<void()>& command) {
  try {
    command();
  } catch (const std::exception& error) {
    ShowError(QString::fromStdString(error.what()));
  }
}

}  // namespace platform
