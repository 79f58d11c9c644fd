// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/transfer/PhoneRepair.h"

#include <QString>
#include <algorithm>
#include <cstdint>
#include <vector>

#include "device/transfer/PhoneFiles.h"
#include "device/transfer/Shelf.h"

namespace phone {

namespace {

constexpr std::uint32_t kNoAttributes = 0xFFFFFFFF;

bool isDictionary(const FoundFile& file) {
  return QString::fromStdU16String(file.name).compare(QString::fromStdU16String(kDictionaryName),
                                                      Qt::CaseInsensitive) == 0;
}

// An empty dictionary holds nothing to keep: it is what a receive by an earlier version made
// where the real one had only moved aside.
bool holdsWords(const std::vector<FoundFile>& found) {
  return std::any_of(found.begin(), found.end(),
                     [](const FoundFile& file) { return isDictionary(file) && file.size > 0; });
}

bool isPresent(const std::vector<FoundFile>& found) {
  return std::any_of(found.begin(), found.end(), isDictionary);
}

// The dictionary moved aside last, when several were.
const FoundFile* latestAside(const std::vector<FoundFile>& leftovers) {
  const FoundFile* latest = nullptr;
  for (const FoundFile& file : leftovers) {
    if (isAsideName(file.name) && (!latest || file.written > latest->written)) latest = &file;
  }
  return latest;
}

// Windows CE deletes no read-only file; ours get that attribute only from a dictionary that
// was read-only before it moved aside.
bool removed(RapiLink& link, const std::u16string& path) {
  if (deleted(link, path)) return true;
  const std::uint32_t attributes = link.ceGetFileAttributes(path.c_str());
  return attributes != kNoAttributes && (attributes & platform::kFileAttributeReadOnly) &&
         link.ceSetFileAttributes(path.c_str(), platform::kFileAttributeNormal) &&
         deleted(link, path);
}

enum class Cleared { kCopied, kEmpty, kLeft };

// A leftover is removed only while a copy of its bytes is in the backups; an empty one holds
// nothing to keep. A dictionary already there is not copied again.
Cleared clear(RapiLink& link, const std::u16string& path, backups::Shelf& shelf) {
  QByteArray bytes;
  if (readWholeFile(link, path, bytes) != FileResult::kRead) return Cleared::kLeft;
  if (!bytes.isEmpty() && shelf.hold(bytes).isEmpty()) return Cleared::kLeft;
  if (!removed(link, path)) return Cleared::kLeft;
  return bytes.isEmpty() ? Cleared::kEmpty : Cleared::kCopied;
}

void count(Cleared cleared, Repair& repair) {
  switch (cleared) {
    case Cleared::kCopied:
      ++repair.cleared;
      break;
    case Cleared::kEmpty:
      ++repair.emptied;
      break;
    case Cleared::kLeft:
      ++repair.left;
      break;
  }
}

Repair notLooked() {
  Repair repair;
  repair.outcome = Repair::Outcome::kNotLooked;
  return repair;
}

}  // namespace

Repair repairInterruptedReplace(RapiLink& link, const std::u16string& folder) {
  Repair repair;
  if (!canSearch()) return repair;
  // Only our own names: a healthy phone answers in one call that there is nothing to do.
  std::vector<FoundFile> found, named;
  if (!findFiles(link, folder + u"mst9-*", found)) return notLooked();
  std::vector<FoundFile> leftovers;
  std::copy_if(found.begin(), found.end(), std::back_inserter(leftovers),
               [](const FoundFile& file) { return isReplaceName(file.name); });
  if (leftovers.empty()) return repair;
  // Whether the dictionary is there, and holds anything, decides a put-back.
  if (!findFiles(link, folder + kDictionaryName, named)) return notLooked();
  found.insert(found.end(), named.begin(), named.end());
  repair.outcome = Repair::Outcome::kRepaired;
  if (const FoundFile* aside = holdsWords(found) ? nullptr : latestAside(leftovers)) {
    repair.putBack = aside->name;
    const std::u16string dictionary = folder + kDictionaryName;
    if ((isPresent(found) && !deleted(link, dictionary)) ||
        !moved(link, folder + aside->name, dictionary)) {
      repair.outcome = Repair::Outcome::kNotPutBack;
      return repair;
    }
    std::erase_if(leftovers, [&](const FoundFile& file) { return file.name == repair.putBack; });
  }
  backups::Shelf shelf;
  for (const FoundFile& file : leftovers) count(clear(link, folder + file.name, shelf), repair);
  return repair;
}

}  // namespace phone
