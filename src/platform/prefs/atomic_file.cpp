/*
 * Saves a file by completing a temporary one beside it and renaming that over the target. The data
 * is flushed before the rename and the folder after it.
 */
#include "platform/prefs/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

namespace {

// Writes all of `data` to a new file and flushes it to the disk.
bool WriteAndFlush(const std::filesystem::path& path, const std::string& data, std::string& error) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  std::size_t written = 0;
  // A write may take fewer bytes than asked, so each pass resumes at `written`; an interrupted
  // call is repeated.
  while (written < data.size()) {
    const ssize_t n = ::write(fd, data.data() + written, data.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = std::strerror(errno);
      ::close(fd);
      return false;
    }
    written += static_cast<std::size_t>(n);
  }
  // Without this flush the rename could reach the disk before the data, and a crash would leave an
  // incomplete file.
  if (::fsync(fd) != 0) {
    error = std::strerror(errno);
    ::close(fd);
    return false;
  }
  if (::close(fd) != 0) {
    error = std::strerror(errno);
    return false;
  }
  return true;
}

// Makes the rename itself durable.
void FlushFolder(const std::filesystem::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, const std::string& data, std::string& error) {
  std::filesystem::path temp = path;
  temp += ".tmp";
  std::error_code ec;
  if (!WriteAndFlush(temp, data, error)) {
    std::filesystem::remove(temp, ec);
    return false;
  }
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    // The message is taken first because the removal below overwrites `ec`.
    error = ec.message();
    std::filesystem::remove(temp, ec);
    return false;
  }
  // A bare file name has no parent path, so the working folder is flushed.
  FlushFolder(path.has_parent_path() ? path.parent_path() : std::filesystem::path("."));
  return true;
}

}  // namespace platform
