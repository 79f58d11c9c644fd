// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>

class TransferHost;

namespace transfer {

// Copies the dictionary in the phone's `folder` to `temporaryPath` and loads it into the
// host's window; every failure is shown to the user. Runs on the user-interface thread.
void ReceiveFromPhone(TransferHost& host, const std::u16string& folder,
                      const QString& temporaryPath);

}  // namespace transfer
