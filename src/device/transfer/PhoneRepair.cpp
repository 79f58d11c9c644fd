// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/transfer/PhoneRepair.h"

#include <QString>
#include <algorithm>
#include <vector>

#include "device/transfer/Backups.h"
#include "device/transfer/PhoneFiles.h"

namespace phone {

namespace {

bool IsDictionary(const FoundFile& file) {
  return QString::fromStdU16String(file.name).compare(QString::fromStdU16String(kDictionaryName),
                                                      Qt::CaseInsensitive) == 0;
}

// An empty dictionary holds nothing to keep: it is what a receive by an earlier version made
// where the real one had only moved aside.
bool HoldsWords(const std::vector<FoundFile>& found) {
  return std::any_of(found.begin(), found.end(),
                     [](const FoundFile& file) { return IsDictionary(file) && file.size > 0; });
}

bool IsPresent(const std::vector<FoundFile>& found) {
  return std::any_of(found.begin(), found.end(), IsDictionary);
}

// The dictionary moved aside last, when several were.
const FoundFile* LatestAside(const std::vector<FoundFile>& leftovers) {
  const FoundFile* latest = nullptr;
  for (const FoundFile& file : leftovers) {
    if (IsAsideName(file.name) && (!latest || file.written > latest->written)) latest = &file;
  }
  return latest;
}

// A leftover is removed only once what it holds is safe in the backups; an empty one holds
// nothing to keep.
bool Clear(const std::u16string& path) {
  QByteArray bytes;
  if (ReadWholeFile(path, bytes) != FileResult::Read) return false;
  if (!bytes.isEmpty() && backups::Keep(bytes).isEmpty()) return false;
  return Deleted(path);
}

Repair NotLooked() {
  Repair repair;
  repair.outcome = Repair::Outcome::NotLooked;
  return repair;
}

}  // namespace

Repair RepairInterruptedReplace(const std::u16string& folder) {
  Repair repair;
  if (!CanSearch()) return repair;
  // Only our own names: a healthy phone answers in one call that there is nothing to do.
  std::vector<FoundFile> found, named;
  if (!FindFiles(folder + u"mst9-*", found)) return NotLooked();
  std::vector<FoundFile> leftovers;
  std::copy_if(found.begin(), found.end(), std::back_inserter(leftovers),
               [](const FoundFile& file) { return IsReplaceName(file.name); });
  if (leftovers.empty()) return repair;
  // Whether the dictionary is there, and holds anything, decides a put-back.
  if (!FindFiles(folder + kDictionaryName, named)) return NotLooked();
  found.insert(found.end(), named.begin(), named.end());
  repair.outcome = Repair::Outcome::Repaired;
  if (const FoundFile* aside = HoldsWords(found) ? nullptr : LatestAside(leftovers)) {
    repair.putBack = aside->name;
    const std::u16string dictionary = folder + kDictionaryName;
    if ((IsPresent(found) && !Deleted(dictionary)) || !Moved(folder + aside->name, dictionary)) {
      repair.outcome = Repair::Outcome::NotPutBack;
      return repair;
    }
    std::erase_if(leftovers, [&](const FoundFile& file) { return file.name == repair.putBack; });
  }
  for (const FoundFile& file : leftovers)
    ++(Clear(folder + file.name) ? repair.cleared : repair.left);
  return repair;
}

}  // namespace phone
