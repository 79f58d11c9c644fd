// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every text a phone transfer shows the user: each report puts up its message box and sets
// the status panel where the outcome calls for it.

#include <QString>
#include <cstdint>

class TTransferHost;

namespace phone {
struct Repair;
}

namespace reports {

// The connection.
void Connected(TTransferHost& host, bool transferToPhone);
void ConnectionFailed(TTransferHost& host);

// The repair of an interrupted send, before either transfer; false when the transfer must
// not go on.
bool Repaired(TTransferHost& host, const phone::Repair& repair);

// Receiving.
void RemoteNotOpened();
void LocalNotCreated();
void AllocationFailed(TTransferHost& host);
void ReadFailed(TTransferHost& host);
void LocalWriteFailed(TTransferHost& host);
void ReadShort(TTransferHost& host, std::uint32_t read, std::uint32_t size);

// Sending.
void BackupFailed(TTransferHost& host);
void PhoneNotCreated();
void PhoneNotWritten();
void Interrupted(TTransferHost& host);
// After a direct write failed: the phone's file was written back from its copy, or could not
// be, and the copy is at `copy`.
void WrittenBack(TTransferHost& host);
void NotWrittenBack(TTransferHost& host, const QString& copy);
void Sent(TTransferHost& host);

}  // namespace reports
