// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every text a phone transfer shows the user, as reports that the transfer hands to its
// window: a box, the status panel's new text, or both.

#include <QString>
#include <cstdint>

namespace phone {
struct Repair;
}

namespace reports {

// The kinds of box a report asks for, each modal with a single button: plain (captioned with
// the program's name, no icon), warning, information.
enum class Box { kNone, kPlain, kWarning, kInformation };

struct Report {
  Box box = Box::kNone;
  QString text{};     // what the box says
  QString status{};   // the status panel's new text; empty leaves the panel as it is
  bool sent = false;  // the dictionary went whole to the phone: its title loses the "* "

  friend bool operator==(const Report&, const Report&) = default;
};

// `error` is the error number that the call which failed left, as CeGetLastError tells it.

// The connection. While another editor's transfer holds the phone this one waits, and says
// so, then connects.
Report waitingForTransfer();
Report connecting();
Report connected(bool transferToPhone);
Report connectionFailed();
// In place of the connection report: no device library could be loaded at all, or the phone
// answered that it is locked.
Report libraryMissing();
Report phoneLocked();

// What the repair of an interrupted send did; nothing to show for a phone it found clean.
Report repaired(const phone::Repair& repair);

// Receiving.
Report remoteNotOpened();
Report allocationFailed(std::uint32_t error);
Report readFailed(std::uint32_t error);
// The link dropped, or the phone stopped answering, while the dictionary was opened or read.
Report linkLostWhileReading();
Report readShort(std::uint32_t read, std::uint32_t size);
Report readLong(std::uint32_t size);

// Sending.
Report backupFailed();
Report phoneNotCreated();
Report phoneNotWritten();
Report interrupted();
// The move of the new dictionary into place went unanswered: it may have been made.
Report mayHoldEither();
// Another program changed the phone's folder between the two moves of a replace.
Report disturbed();
// After a direct write failed: the phone's file was written back from its copy, or could not
// be, and the copy is at `copy`.
Report writtenBack();
Report notWrittenBack(const QString& copy);
Report sent();

}  // namespace reports
