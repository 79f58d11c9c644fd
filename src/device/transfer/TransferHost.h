// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

namespace reports {
struct Report;
}

// What a phone transfer needs of the window it reports to; every call comes on the
// user-interface thread.
class TransferHost {
 public:
  // Shows what the transfer reports: the status panel's new text, then the box.
  virtual void ShowReport(const reports::Report& report) = 0;
  virtual void ReadDictionary(const QString& path) = 0;  // replaces the dictionary by the file's
  // Runs a step of the transfer as the window runs its commands: an error the step did not
  // catch is shown to the user, and goes no further.
  virtual void RunStep(const std::function<void()>& step) = 0;

 protected:
  ~TransferHost() = default;
};
