/*
 * Loads a kept file whole, and renames a bad one out of the way with a single warning.
 */
#include "platform/prefs/kept_file.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/log.h"

namespace platform {

KeptFileRead ReadKeptFile(const std::filesystem::path& path, std::string& text) {
  std::error_code ec;
  // With `ec` given, a failed lookup returns false instead of throwing, so it counts as missing.
  if (!std::filesystem::exists(path, ec)) return KeptFileRead::Missing;
  std::ifstream in(path, std::ios::binary);
  if (!in) return KeptFileRead::Unreadable;
  std::stringstream read;
  read << in.rdbuf();
  // An empty file still counts as read, with empty text.
  text = read.str();
  return KeptFileRead::Read;
}

void MoveAsideAsBad(const std::filesystem::path& path, std::string_view what, std::string_view why,
                    std::string_view fallback) {
  std::filesystem::path bad = path;
  bad += ".bad";
  std::error_code ec;
  // An earlier .bad file at that path is replaced.
  std::filesystem::rename(path, bad, ec);
  if (ec) {
    Log().warn("{}: {} is {}; {} (could not move it aside: {})", what, path.string(), why, fallback, ec.message());
  } else {
    Log().warn("{}: {} is {}; moved aside as {}, {}", what, path.string(), why, bad.string(), fallback);
  }
}

}  // namespace platform
