/*
 * Creates the folder and holds an flock on a file in it for as long as the descriptor stays open,
 * so that a lock file merely left on the disk blocks nobody.
 */
#include "engine/storage/DataFolderLock.h"

#include <cstring>

#include <fcntl.h>
#include <sys/file.h>

#include "engine/base/Error.h"

namespace brisquel {
namespace {

constexpr char kLockFile[] = "game.lock";

int OpenLockFile(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::error_code error;
  // Only a folder made just now is narrowed to its owner; one that was there keeps its
  // permissions.
  if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);

  const bool writable = !error && access(folder.c_str(), W_OK) == 0;
  const int file = writable ? open((folder / kLockFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR) : -1;
  if (file >= 0) return file;
  const std::string reason = error ? error.message() : std::strerror(errno);
  throw Error("cannot write to the data folder {}: {}", folder.string(), reason);
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) : _file(OpenLockFile(folder)) {
  // Only a lock held elsewhere stops the game here; when flock fails for another reason,
  // construction goes on.
  if (flock(_file.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw Error("another copy of the game is using the data folder {}", folder.string());
  }
}

}  // namespace brisquel
