#pragma once

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include "support/TemporaryFolder.h"

namespace brisquel {

// A file system of its own, in memory, while it lives, with as little room left as asked. Mounting one needs the
// right to, which the test program takes where it can (support/Rights.h); without it, the disk throws.
class SmallDisk : private TemporaryFolder {
 public:
  explicit SmallDisk(std::uintmax_t bytes) {
    const std::string size = "size=" + std::to_string(bytes);
    if (mount("tmpfs", Path().c_str(), "tmpfs", 0, size.c_str()) != 0) {
      throw std::system_error(errno, std::generic_category(), "cannot mount a small disk");
    }
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  ~SmallDisk() { umount2(Path().c_str(), MNT_DETACH); }

  std::filesystem::path Folder() const { return Path() / "data"; }
  std::uintmax_t Room() const { return std::filesystem::space(Path()).available; }

  // Fills the disk until only so much room is left.
  void LeaveRoom(std::uintmax_t room) const {
    const std::uintmax_t available = Room();
    if (available <= room) return;
    const std::uintmax_t filled = std::filesystem::exists(Filler()) ? std::filesystem::file_size(Filler()) : 0;
    const int filler = open(Filler().c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    posix_fallocate(filler, 0, static_cast<off_t>(filled + available - room));
    close(filler);
  }
  void Free() const { std::filesystem::remove(Filler()); }

 private:
  std::filesystem::path Filler() const { return Path() / "filler"; }
};

}  // namespace brisquel
