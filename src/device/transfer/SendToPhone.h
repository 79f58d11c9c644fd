// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>

class TransferHost;

namespace transfer {

// Puts the image that the command wrote to `temporaryPath` in place of the dictionary in the
// phone's `folder`, after backing up what the phone held; the outcome is shown to the user.
// Runs on the user-interface thread.
void SendToPhone(TransferHost& host, const std::u16string& folder, const QString& temporaryPath);

}  // namespace transfer
