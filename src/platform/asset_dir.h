// The asset folder (sprites/, data/): found once at start-up, read by every loader.
//
// The executable looks, in order: the folder given by `--assets DIR`; the installed folder
// beside the executable (<executable's folder>/../share/limbclash/assets); the source tree's
// folder of a build run in place. Tests never search: they read the source tree's folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// What FindAssetDir found: `dir` is empty when no candidate holds the game's assets, and
// `failure` then says in one line where it looked.
struct AssetDirSearch {
  std::filesystem::path dir;  // the asset folder, or empty
  std::string failure;        // one log line when `dir` is empty
};

// The asset folder to use. A non-empty `flagDir` is the only candidate (a wrong --assets is
// an error, not a reason to pick another folder); else the installed folder relative to
// `executableDir`, else the source tree's folder.
[[nodiscard]] AssetDirSearch FindAssetDir(const std::string& flagDir, const std::filesystem::path& executableDir);

// The running executable's folder (/proc/self/exe, else `argv0` made absolute).
[[nodiscard]] std::filesystem::path ExecutableDir(const char* argv0);

// True when `dir` holds the game's assets (its sprites/ and data/ folders).
[[nodiscard]] bool IsAssetDir(const std::filesystem::path& dir);

// Sets the folder every AssetPath reads (the executable calls it once, before any load).
void SetAssetDir(const std::filesystem::path& dir);
// The folder AssetPath reads; the source tree's folder until SetAssetDir is called.
[[nodiscard]] const std::filesystem::path& AssetDir();

// Full path of a file under the asset folder ("data/text.json" -> <assets>/data/text.json).
[[nodiscard]] std::string AssetPath(std::string_view relative);

}  // namespace platform
