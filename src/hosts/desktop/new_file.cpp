/*
 * Stores bytes under a name that is still free, without showing a partly written file. A draft is
 * created, filled and flushed to disk, and only then given its final name. If that name is taken,
 * the same draft is offered under the next one.
 */
#include "hosts/desktop/new_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <system_error>

namespace avatar {
namespace {

constexpr mode_t kReadAndWrite = 0666;

// A file being written, which nobody takes for a picture. Where the file system allows it has no
// name at all, so that not even a killed process leaves it behind.
class Draft {
 public:
  explicit Draft(const std::filesystem::path& folder)
      : folder_(folder),
        file_(open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, kReadAndWrite)) {
    if (file_ >= 0) return;
    // Any failure to open an unnamed file leads here. If the folder itself is the trouble, the
    // second open fails too and reports it.
    hiddenName_ = folder / (".avatar-" + std::to_string(std::random_device()()) + ".draft");
    file_ = open(hiddenName_.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, kReadAndWrite);
    if (file_ < 0) fail();
  }
  Draft(const Draft&) = delete;
  Draft& operator=(const Draft&) = delete;

  ~Draft() {
    close(file_);
    // This runs after success as well: a link leaves the hidden name behind as a second one, while
    // after a rename there is nothing left to remove.
    if (!hiddenName_.empty()) unlink(hiddenName_.c_str());
  }

  void fill(std::span<const std::uint8_t> bytes) const {
    while (!bytes.empty()) {
      const ssize_t written = write(file_, bytes.data(), bytes.size());
      // An interrupted write is tried again, and a short one goes on with the bytes that remain.
      if (written < 0 && errno != EINTR) fail();
      if (written > 0) bytes = bytes.subspan(written);
    }
    if (fdatasync(file_) != 0) fail();
  }

  // False if the name is taken.
  bool publishAs(const std::string& name) const {
    const std::filesystem::path target = folder_ / name;
    const std::string source =
        hiddenName_.empty() ? "/proc/self/fd/" + std::to_string(file_) : hiddenName_.string();
    // Linking fails with EEXIST rather than replace a file. The entry in /proc is a symbolic link
    // to the open file, so it has to be followed.
    if (linkat(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW) == 0)
      return true;
    // Memory cards have no links.
    if (errno != EEXIST && !hiddenName_.empty() &&
        renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
      return true;
    // The reason comes from the last call that failed: the rename if it was tried, otherwise the
    // link.
    if (errno != EEXIST) fail();
    return false;
  }

 private:
  [[noreturn]] void fail() const {
    // Kept first, because building the message could change errno.
    const int reason = errno;
    throw std::system_error(reason, std::generic_category(), "cannot save in " + folder_.string());
  }

  std::filesystem::path folder_;
  std::filesystem::path hiddenName_;
  int file_;
};

}  // namespace

void writeNewPng(const std::filesystem::path& folder, const std::string& stem,
                 std::span<const std::uint8_t> bytes) {
  const Draft draft(folder);
  draft.fill(bytes);
  std::string name = stem;
  for (int copy = 2; !draft.publishAs(name + ".png"); ++copy)
    name = stem + "_" + std::to_string(copy);
}

}  // namespace avatar
