// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What a phone transfer needs of the window it reports to; every call comes on the
// user-interface thread.
class TransferHost {
 public:
  virtual void SetStatusText(const QString& text) = 0;       // shows text in the status panel
  virtual void ShowSavedTitle(const QString& fileName) = 0;  // titles a just-written dictionary
  virtual QString CurrentFileName() const = 0;  // the name part of the current file, or empty
  virtual void ReadDictionary(const QString& path) = 0;  // replaces the dictionary by the file's

 protected:
  ~TransferHost() = default;
};
