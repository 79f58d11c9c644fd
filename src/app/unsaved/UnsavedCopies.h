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
QString Folder();

// Writes `image` as a new copy named after `file` (its name without ".udb"; "untitled" when
// there is none) and the moment: "mst9-2026-12-21_14-05-09-123.udb". The oldest stamped
// copies beyond kKept go, never the new one; files of any other name are left alone. The path
// of the new copy, or empty when it could not be written; it never throws.
QString Keep(const std::filesystem::path& file, const std::vector<std::uint8_t>& image) noexcept;

}  // namespace unsaved
