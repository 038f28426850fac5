#pragma once

#include <cstdint>
#include <filesystem>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include "support/TemporaryFolder.h"

namespace brisquel {

// A file system of its own, in memory, while it lives, with as little room left as asked. Mounting one needs the
// right to; without it, the disk is not mounted.
class SmallDisk : private TemporaryFolder {
 public:
  explicit SmallDisk(std::uintmax_t bytes) {
    const std::string size = "size=" + std::to_string(bytes);
    _mounted = mount("tmpfs", Path().c_str(), "tmpfs", 0, size.c_str()) == 0;
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  ~SmallDisk() {
    if (_mounted) umount2(Path().c_str(), MNT_DETACH);
  }

  bool IsMounted() const { return _mounted; }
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

  bool _mounted = false;
};

}  // namespace brisquel
