// WriteFileAtomically: how every file the game keeps is saved, so that a crash or a full
// disk mid-save leaves the old file or the new one whole, never half of each.
#pragma once

#include <filesystem>
#include <string>

namespace platform {

// Writes `data` to `path`.tmp, flushes it to the disk, renames it over `path` and flushes
// the folder. On failure returns false with the reason in `error`, removes the temporary
// file and leaves whatever stood at `path` as it was. A stray `path`.tmp is never read.
[[nodiscard]] bool WriteFileAtomically(const std::filesystem::path& path, const std::string& data, std::string& error);

}  // namespace platform
