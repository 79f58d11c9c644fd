#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace platform {

// Makes `bytes` the whole content of the file that `path` names, following links. The new
// content goes to a temporary file beside the target and replaces it only once complete and
// flushed, keeping the owner, group and mode bits of the file it replaces; where no
// temporary file can be made there, a writable target is written in place. A target that is
// not a regular file is never touched. Answers why it failed, in words for the user; nothing
// when it succeeded.
std::optional<std::string> SaveFileContents(const std::filesystem::path& path,
                                            std::span<const std::uint8_t> bytes);

}  // namespace platform
