/*
 * Picks the asset folder and turns relative names into paths beneath it. FindAssetDir only
 * searches and reports; its caller must hand the result to SetAssetDir, which replaces the one
 * process-wide path that AssetDir and AssetPath read. Until then they use the source tree's
 * folder.
 */
#include "platform/asset_dir.h"

#include <system_error>

namespace platform {
namespace {

// Both set by the build for this file alone: the source tree's asset folder (for builds
// run in place) and the installed asset folder relative to the installed executable.
constexpr std::string_view kSourceTreeAssets = LIMBCLASH_SOURCE_ASSETS;
constexpr std::string_view kInstalledAssetsFromExecutable = LIMBCLASH_INSTALLED_ASSETS;

std::filesystem::path& CurrentAssetDir() {
  // Built on first use, so the order of static initialisation across files does not matter.
  static std::filesystem::path dir{std::string(kSourceTreeAssets)};
  return dir;
}

bool IsFolder(const std::filesystem::path& path) {
  // The error_code form makes a missing or unreadable path count as no folder instead of throwing.
  std::error_code ec;
  return std::filesystem::is_directory(path, ec);
}

}  // namespace

bool IsAssetDir(const std::filesystem::path& dir) {
  return !dir.empty() && IsFolder(dir / "sprites") && IsFolder(dir / "data");
}

AssetDirSearch FindAssetDir(const std::string& flagDir, const std::filesystem::path& executableDir) {
  if (!flagDir.empty()) {
    if (IsAssetDir(flagDir)) return {std::filesystem::absolute(flagDir), {}};
    return {{}, "no asset folder: --assets " + flagDir + " is not a folder holding sprites/ and data/"};
  }
  // Normalising folds the ".." steps as text, so bin/../share becomes share, without touching the
  // disk.
  const std::filesystem::path installed =
      (executableDir / std::string(kInstalledAssetsFromExecutable)).lexically_normal();
  if (IsAssetDir(installed)) return {installed, {}};
  const std::filesystem::path sourceTree{std::string(kSourceTreeAssets)};
  if (IsAssetDir(sourceTree)) return {sourceTree, {}};
  return {{},
          "no asset folder: looked in " + installed.string() + " and " + sourceTree.string() +
              "; pass --assets DIR"};
}

std::filesystem::path ExecutableDir(const char* argv0) {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec && !self.empty()) return self.parent_path();
  if (!argv0 || !*argv0) return std::filesystem::current_path(ec);
  // A bare program name resolves against the working directory, so the result is that directory.
  return std::filesystem::absolute(argv0, ec).parent_path();
}

void SetAssetDir(const std::filesystem::path& dir) { CurrentAssetDir() = dir; }

const std::filesystem::path& AssetDir() { return CurrentAssetDir(); }

std::string AssetPath(std::string_view relative) { return (AssetDir() / std::filesystem::path(relative)).string(); }

}  // namespace platform
