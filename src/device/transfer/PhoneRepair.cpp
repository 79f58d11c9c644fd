// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/transfer/PhoneRepair.h"

#include <QString>
#include <algorithm>
#include <cstdint>
#include <vector>

#include "device/transfer/Backups.h"
#include "device/transfer/PhoneFiles.h"

namespace phone {

namespace {

constexpr std::uint32_t kNoAttributes = 0xFFFFFFFF;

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

// Windows CE deletes no read-only file; ours get that attribute only from a dictionary that
// was read-only before it moved aside.
bool Removed(RapiLink& link, const std::u16string& path) {
  if (Deleted(link, path)) return true;
  const std::uint32_t attributes = link.CeGetFileAttributes(path.c_str());
  return attributes != kNoAttributes && (attributes & platform::FileAttributeReadOnly) &&
         link.CeSetFileAttributes(path.c_str(), platform::FileAttributeNormal) &&
         Deleted(link, path);
}

enum class Cleared { Copied, Empty, Left };

// A leftover is removed only while a copy of its bytes is in the backups; an empty one holds
// nothing to keep. A dictionary already there is not copied again.
Cleared Clear(RapiLink& link, const std::u16string& path, backups::Shelf& shelf) {
  QByteArray bytes;
  if (ReadWholeFile(link, path, bytes) != FileResult::Read) return Cleared::Left;
  if (!bytes.isEmpty() && shelf.Hold(bytes).isEmpty()) return Cleared::Left;
  if (!Removed(link, path)) return Cleared::Left;
  return bytes.isEmpty() ? Cleared::Empty : Cleared::Copied;
}

void Count(Cleared cleared, Repair& repair) {
  switch (cleared) {
    case Cleared::Copied:
      ++repair.cleared;
      break;
    case Cleared::Empty:
      ++repair.emptied;
      break;
    case Cleared::Left:
      ++repair.left;
      break;
  }
}

Repair NotLooked() {
  Repair repair;
  repair.outcome = Repair::Outcome::NotLooked;
  return repair;
}

}  // namespace

Repair RepairInterruptedReplace(RapiLink& link, const std::u16string& folder) {
  Repair repair;
  if (!CanSearch()) return repair;
  // Only our own names: a healthy phone answers in one call that there is nothing to do.
  std::vector<FoundFile> found, named;
  if (!FindFiles(link, folder + u"mst9-*", found)) return NotLooked();
  std::vector<FoundFile> leftovers;
  std::copy_if(found.begin(), found.end(), std::back_inserter(leftovers),
               [](const FoundFile& file) { return IsReplaceName(file.name); });
  if (leftovers.empty()) return repair;
  // Whether the dictionary is there, and holds anything, decides a put-back.
  if (!FindFiles(link, folder + kDictionaryName, named)) return NotLooked();
  found.insert(found.end(), named.begin(), named.end());
  repair.outcome = Repair::Outcome::Repaired;
  if (const FoundFile* aside = HoldsWords(found) ? nullptr : LatestAside(leftovers)) {
    repair.putBack = aside->name;
    const std::u16string dictionary = folder + kDictionaryName;
    if ((IsPresent(found) && !Deleted(link, dictionary)) ||
        !Moved(link, folder + aside->name, dictionary)) {
      repair.outcome = Repair::Outcome::NotPutBack;
      return repair;
    }
    std::erase_if(leftovers, [&](const FoundFile& file) { return file.name == repair.putBack; });
  }
  backups::Shelf shelf;
  for (const FoundFile& file : leftovers) Count(Clear(link, folder + file.name, shelf), repair);
  return repair;
}

}  // namespace phone
