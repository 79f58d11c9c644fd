// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>
#include <filesystem>
#include <vector>

// Copies of dictionaries that a command discarded while they held changes not saved to any
// file, kept in the user's data folder so that nothing typed is lost for good. Open one there
// to carry on with it.
namespace unsaved {

inline constexpr int kKept = 50;

// The folder of the copies: "unsaved" in the program's data folder.
QString copiesFolder();

// Writes `image` as a new copy named after `file` (its name without ".udb"; "untitled" when
// there is none), the moment and the next number: "mst9-2026-12-21_14-05-09-123-000042.udb".
// Beyond the newest kKept, a copy goes only where a newer one holds the same bytes, so every
// version discarded keeps its newest copy; files of any other name are left alone. The path
// of the new copy, or empty when it could not be written whole and flushed, and then nothing
// is removed; it never throws.
QString keep(const std::filesystem::path& file, const std::vector<std::uint8_t>& image) noexcept;

}  // namespace unsaved
