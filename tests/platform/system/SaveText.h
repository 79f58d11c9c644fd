// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the save tests write: an old content longer than the new, so that a new content that
// was not written whole, or written over the old without cutting it, shows.

#include <filesystem>
#include <optional>
#include <string>

#include "platform/system/SaveFile.h"

inline const std::string kOld = "the old content, longer than the new";
inline const std::string kNew = "new content";

inline std::optional<std::string> save(const std::filesystem::path& path,
                                       const std::string& bytes) {
  return platform::saveFileContents(
      path, {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}
