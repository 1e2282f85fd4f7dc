// Reading a file the game keeps (the stored settings, the notification plan) and keeping a
// damaged one aside, so nothing stored is lost when the game starts over without it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

enum class KeptFileRead {
  Missing,     // nothing at the path (or it could not be looked at)
  Unreadable,  // something there that could not be opened
  Read,        // read whole
};

// Reads `path` whole into `text` (binary, as written).
[[nodiscard]] KeptFileRead ReadKeptFile(const std::filesystem::path& path, std::string& text);

// Renames `path` to `path`.bad and logs one warning, `what` naming the file's use and
// `fallback` what the game does instead:
//   "<what>: <path> is <why>; moved aside as <path>.bad, <fallback>"
// or, when the rename fails, "<what>: <path> is <why>; <fallback> (could not move it aside: ...)".
void MoveAsideAsBad(const std::filesystem::path& path, std::string_view what, std::string_view why,
                    std::string_view fallback);

}  // namespace platform
