#pragma once

// Every text a phone transfer shows the user: each report puts up its message box and sets
// the status panel where the outcome calls for it.

class TTransferHost;

namespace reports {

// The connection.
void Connected(TTransferHost& host, bool transferToPhone);
void ConnectionFailed(TTransferHost& host);

// Receiving.
void RemoteNotOpened();
void LocalNotCreated();
void AllocationFailed(TTransferHost& host);
void ReadFailed(TTransferHost& host);
void LocalWriteFailed(TTransferHost& host);

// Sending.
void BackupFailed(TTransferHost& host);
void PhoneNotCreated();
void PhoneNotWritten();
void Sent(TTransferHost& host);

}  // namespace reports
