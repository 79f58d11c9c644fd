// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/transfer/TransferReports.h"

#include <QCoreApplication>
#include <QString>
#include <cstdint>

#include "device/transfer/PhoneRepair.h"

namespace reports {

namespace {

// The number goes in as plain decimal digits: error 5 gives "Error #5", which the callers then
// place before their own text, as in "Error #5: Could not open Dictionary".
QString errorNumber(std::uint32_t error) {
  return QCoreApplication::translate("Message", "Error #%1").arg(error);
}

QString name(const std::u16string& name) { return QString::fromStdU16String(name); }

// The panel holds one line: the repair names the one thing that tells most, the dictionary
// put back before any leftovers, and leftovers that stay before those that went.
QString repairText(const phone::Repair& repair) {
  // `putBack` is tested first and hides the counts: with a name in it and two files left, the line
  // speaks of the dictionary alone.
  if (!repair.putBack.empty())
    return QCoreApplication::translate("Status", "Dictionary put back from %1")
        .arg(name(repair.putBack));
  if (repair.left > 0) {
    // translate puts the count in place of %n and picks the plural form from the loaded
    // translation; with none loaded, 3 reads "3 leftover file(s) not removed".
    return QCoreApplication::translate("Status", "%n leftover file(s) not removed", nullptr,
                                       repair.left);
  }
  if (repair.cleared > 0) {
    return QCoreApplication::translate("Status", "%n leftover file(s) backed up and removed",
                                       nullptr, repair.cleared);
  }
  // Reached without a test, so the caller must ask only about a repair that did something: with
  // every count at zero this would read "0 empty leftover file(s) removed".
  return QCoreApplication::translate("Status", "%n empty leftover file(s) removed", nullptr,
                                     repair.emptied);
}

// Made when shown, so that each is in the language the program runs in.
QString notLoaded() {
  // The status for a receive that brought nothing, shared by the failed, short, long and cut-off
  // reads. The English text is also the key of its translation, so a changed word here needs the
  // catalogues changed too.
  return QCoreApplication::translate("Status", "Failed to load Smartphone Dictionary");
}
// Box text, not a status: phoneNotWritten shows it alone, and writtenBack pairs it with a status
// that says the old dictionary is back.
QString notWritten() {
  return QCoreApplication::translate("Message", "Failed to Write Dictionary to Phone");
}

// A replace that stopped part way, for the next transfer's repair to put right.
Report leftForTheRepair(const QString& what, const QString& status) {
  // `what` comes already translated, because the tool that collects texts finds only literals
  // inside translate calls. The added sentence brings its own line break, so `what` must not end
  // in one. Its promise holds because TransferJob::run repairs before it either sends or receives.
  return {Box::kPlain,
          what + QCoreApplication::translate(
                     "Message",
                     "\r\nThe next Open from Phone or Save to Phone puts back what "
                     "was interrupted."),
          status};
}

// Only for a replace known to have left the new dictionary out of place; mayHoldEither needs a
// status of its own, since there nobody can tell.
QString notUpdated() {
  return QCoreApplication::translate("Status", "Transfer interrupted, dictionary not updated");
}

}  // namespace

// Sets a status and no box, so a transfer that has to queue for the lock doesn't interrupt the
// user.
Report waitingForTransfer() {
  return {.status = QCoreApplication::translate("Status", "Waiting for another transfer...")};
}

// The job makes this report only after a wait, to take the waiting text off the panel; a lock had
// at once goes without it.
Report connecting() {
  return {.status = QCoreApplication::translate("Status", "Connecting to Smartphone...")};
}

// `transferToPhone` is true when the job was given an image. The text stays on the panel until a
// later report brings a status of its own.
Report connected(bool transferToPhone) {
  return {.status =
              transferToPhone
                  ? QCoreApplication::translate("Status", "Sending Smartphone Dictionary...")
                  : QCoreApplication::translate("Status", "Receiving Smartphone Dictionary...")};
}

// What remains once a missing library and a locked phone are ruled out: a time-out, any other
// failed result, and also a wait that was cut short by a stop.
Report connectionFailed() {
  return {Box::kWarning,
          QCoreApplication::translate(
              "Message",
              "Failed to connect to Smartphone\r\nPlease check your connection or "
              "attach your Smartphone if you have not done so already"),
          QCoreApplication::translate("Status", "Connection to Smartphone Failed")};
}

// Checked before the result of the connection, since without the library that result would say
// nothing about the phone.
Report libraryMissing() {
#ifdef _WIN32
  const QString text = QCoreApplication::translate(
      "Message",
      "The Smartphone library RAPI.DLL was not found\r\nPlease install your Smartphone's "
      "desktop sync software (ActiveSync, or Windows Mobile Device Center)");
#else
  const QString text = QCoreApplication::translate(
      "Message",
      "The Smartphone library was not found\r\nPlease install SynCE, which provides "
      "libsynce.so.0; Quillix Help, \"Working with the phone\", tells how");
#endif
  return {Box::kWarning, text, QCoreApplication::translate("Status", "Smartphone library missing")};
}

// Told apart from a failed connection because the cable is fine and the remedy is another one;
// that remedy differs by platform, hence two texts.
Report phoneLocked() {
#ifdef _WIN32
  const QString text = QCoreApplication::translate(
      "Message",
      "The Smartphone is locked\r\nPlease unlock it on the phone, or give its password when "
      "the sync software asks, and try again");
#else
  const QString text = QCoreApplication::translate(
      "Message", "The Smartphone is locked\r\nPlease unlock it with synce-unlock and try again");
#endif
  return {Box::kWarning, text, QCoreApplication::translate("Status", "Smartphone locked")};
}

Report repaired(const phone::Repair& repair) {
  using Outcome = phone::Repair::Outcome;
  // No default case, so that a compiler can warn when an outcome is added and not handled here.
  switch (repair.outcome) {
    case Outcome::kClean:
      // TransferJob::report passes over a report with neither box nor status, so a clean phone
      // leaves the sending or receiving text on the panel.
      return {};
    case Outcome::kRepaired:
      return {.status = repairText(repair)};
    case Outcome::kNotLooked:
      // This outcome and the next end the transfer, as mayGoOn lets only a clean or repaired phone
      // through; that is why both can say that nothing was transferred.
      return {
          Box::kPlain,
          QCoreApplication::translate("Message",
                                      "Error: Could not look for an interrupted transfer on the "
                                      "Smartphone.\r\nNothing was changed; please try again."),
          QCoreApplication::translate("Status", "Smartphone not checked, nothing transferred")};
    // Here `putBack` is the name the dictionary still has on the phone, whereas after a repair it
    // is the name it was brought back from.
    case Outcome::kNotPutBack:
      return {
          Box::kPlain,
          QCoreApplication::translate(
              "Message",
              "Error: The Smartphone Dictionary was left as %1 by an interrupted "
              "transfer and could not be put back.\r\nNothing was changed; please "
              "try again.")
              .arg(name(repair.putBack)),
          QCoreApplication::translate("Status", "Dictionary not put back, nothing transferred")};
  }
  // For a value that matches no case: running off the end of a function that returns a value is
  // undefined.
  return {};
}

// For an open that failed though the file isn't known to be missing and the link isn't known to be
// lost. It has no status, so the panel keeps its text.
Report remoteNotOpened() {
  return {Box::kPlain,
          QCoreApplication::translate("Message", "Error: Could not open remote file.")};
}

Report allocationFailed(std::uint32_t error) {
  return {Box::kPlain,
          QCoreApplication::translate("Message", "%1: Could not allocate file buffer.")
              .arg(errorNumber(error)),
          QCoreApplication::translate("Status", "Buffer allocation error :(")};
}

// Also serves a missing dictionary, which is why it advises creating one. The caller must first
// rule out a lost link, as TransferJob::readFailure does.
Report readFailed(std::uint32_t error) {
  return {Box::kWarning,
          QCoreApplication::translate("Message",
                                      "%1: Could not open Dictionary\r\nThis may be caused by "
                                      "not having a dictionary file on your phone,\r\ntry "
                                      "creating a new one and save it to your phone")
              .arg(errorNumber(error)),
          notLoaded()};
}

// Takes the place of whichever read report would have been made. It can say that the phone keeps
// its dictionary because a receive opens the file for reading only.
Report linkLostWhileReading() {
  return {Box::kPlain,
          QCoreApplication::translate("Message",
                                      "Error: The connection to the Smartphone was lost while "
                                      "its dictionary was being read.\r\nNothing was loaded; the "
                                      "Smartphone keeps its dictionary."),
          notLoaded()};
}

// Each arg fills the lowest marker left, so the order counts: `read` 100 and `size` 250 give "Only
// 100 of the 250 bytes".
Report readShort(std::uint32_t read, std::uint32_t size) {
  return {Box::kPlain,
          QCoreApplication::translate(
              "Message",
              "Error: Only %1 of the %2 bytes of the Smartphone Dictionary arrived.\r\n"
              "Nothing was loaded.")
              .arg(read)
              .arg(size),
          notLoaded()};
}

// Takes only the reported size, as the job discards what it read past that.
Report readLong(std::uint32_t size) {
  return {Box::kPlain,
          QCoreApplication::translate(
              "Message",
              "Error: The Smartphone Dictionary holds more than the %1 bytes the "
              "Smartphone reported.\r\nNothing was loaded.")
              .arg(size),
          notLoaded()};
}

// True to its word only while send makes this report before its first write to the phone.
Report backupFailed() {
  return {Box::kPlain,
          QCoreApplication::translate(
              "Message",
              "Error: Could not back up the dictionary on the Smartphone.\r\nNothing "
              "was sent; the phone keeps its dictionary."),
          QCoreApplication::translate("Status", "Backup failed, nothing sent")};
}

// Used by both ways of sending, the replace and the write in place.
Report phoneNotCreated() {
  return {Box::kPlain,
          QCoreApplication::translate("Message", "unable to create dictionary on Device")};
}

// Only the replace ends here; a write in place that fails goes on to writtenBack or
// notWrittenBack.
Report phoneNotWritten() { return {Box::kPlain, notWritten()}; }

Report interrupted() {
  return leftForTheRepair(
      QCoreApplication::translate("Message",
                                  "Error: The connection to the Smartphone was lost while "
                                  "its dictionary was being replaced."),
      notUpdated());
}

Report mayHoldEither() {
  return leftForTheRepair(
      QCoreApplication::translate("Message",
                                  "Error: The connection to the Smartphone was lost while the "
                                  "new dictionary was being put in place; the Smartphone may "
                                  "hold either the old or the new dictionary."),
      QCoreApplication::translate("Status", "Interrupted, phone may hold either dictionary"));
}

// Shares its status with interrupted, but the link held, so the text blames a change to the files
// instead.
Report disturbed() {
  return leftForTheRepair(
      QCoreApplication::translate("Message",
                                  "Error: Another program changed the Smartphone's files "
                                  "while its dictionary was being replaced."),
      notUpdated());
}

Report writtenBack() {
  return {Box::kPlain, notWritten(),
          QCoreApplication::translate("Status", "Previous Smartphone Dictionary written back")};
}

// `copy` is the path of the backup. It is empty when the phone had no dictionary before, and then
// the text must not point the user to a file.
Report notWrittenBack(const QString& copy) {
  return {Box::kPlain,
          copy.isEmpty()
              ? QCoreApplication::translate("Message",
                                            "Failed to Write Dictionary to Phone\r\nThe dictionary "
                                            "on the Smartphone may be incomplete.")
              : QCoreApplication::translate("Message",
                                            "Failed to Write Dictionary to Phone\r\nThe dictionary "
                                            "on the Smartphone may be incomplete; what it held "
                                            "before is in \"%1\".")
                    .arg(copy),
          QCoreApplication::translate("Status", "Smartphone Dictionary may be incomplete")};
}

// The one report here that sets the fourth member; the others leave it at its default.
Report sent() {
  return {Box::kInformation, QCoreApplication::translate("Message", "Transfer complete!"),
          QCoreApplication::translate("Status", "Dictionary updated on Smartphone"), true};
}

}  // namespace reports
