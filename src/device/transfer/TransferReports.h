// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every text a phone transfer shows the user: each report puts up its message box and sets
// the status panel where the outcome calls for it.

#include <QString>
#include <cstdint>

class TransferHost;

namespace phone {
struct Repair;
}

namespace reports {

// The connection. While another editor's transfer holds the phone this one waits, and says
// so, then connects.
void WaitingForTransfer(TransferHost& host);
void Connecting(TransferHost& host);
void Connected(TransferHost& host, bool transferToPhone);
void ConnectionFailed(TransferHost& host);

// The repair of an interrupted send, before either transfer; false when the transfer must
// not go on.
bool Repaired(TransferHost& host, const phone::Repair& repair);

// Receiving.
void RemoteNotOpened();
void LocalNotCreated();
void AllocationFailed(TransferHost& host);
void ReadFailed(TransferHost& host);
void LocalWriteFailed(TransferHost& host);
void ReadShort(TransferHost& host, std::uint32_t read, std::uint32_t size);
void ReadLong(TransferHost& host, std::uint32_t size);

// Sending.
void BackupFailed(TransferHost& host);
void PhoneNotCreated();
void PhoneNotWritten();
void Interrupted(TransferHost& host);
void Disturbed(TransferHost& host);
// After a direct write failed: the phone's file was written back from its copy, or could not
// be, and the copy is at `copy`.
void WrittenBack(TransferHost& host);
void NotWrittenBack(TransferHost& host, const QString& copy);
void Sent(TransferHost& host);

}  // namespace reports
