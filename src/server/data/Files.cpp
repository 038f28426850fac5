/*
 * Reads files through an open descriptor and writes them by way of a temporary file beside the
 * target. Both readers rest on FilePieces::Read, which loops until it has all bytes or fails.
 */
#include "server/data/Files.h"

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brisquel::server {

std::shared_ptr<const FilePieces> FilePieces::Open(const std::filesystem::path& file) {
  const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return nullptr;
  struct stat status {};
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    close(descriptor);
    return nullptr;
  }
  // The object owns the descriptor from here on and closes it in its destructor.
  return std::make_shared<const FilePieces>(descriptor, static_cast<size_t>(status.st_size));
}

FilePieces::~FilePieces() {
  close(_descriptor);
}

bool FilePieces::Read(size_t offset, char* bytes, size_t size) const {
  // Subtracting instead of adding offset and size keeps a huge size from wrapping around and
  // passing.
  if (offset > _size || size > _size - offset) return false;
  while (size > 0) {
    // pread leaves the descriptor's own position alone, so readers of one shared object do not
    // disturb each other.
    const ssize_t read = pread(_descriptor, bytes, size, static_cast<off_t>(offset));
    if (read < 0 && errno == EINTR) continue;
    // Zero means the file now ends before the size noted at opening.
    if (read <= 0) return false;
    bytes += read;
    offset += static_cast<size_t>(read);
    size -= static_cast<size_t>(read);
  }
  return true;
}

std::string FilePieces::ReadAll() const {
  std::string bytes(_size, '\0');
  if (!Read(0, bytes.data(), bytes.size())) throw std::runtime_error("a file was cut short while it was read");
  return bytes;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  const auto pieces = FilePieces::Open(file);
  if (!pieces) return std::nullopt;
  return pieces->ReadAll();
}

void WritePrivateFile(const std::filesystem::path& file, std::string_view bytes, IfPresent ifPresent) {
  // In the same folder, hence on the same file system, as rename and link require. mkstemp fills
  // in the X's and creates the file for its owner only.
  std::string aside = file.string() + ".XXXXXX";
  const int output = mkstemp(aside.data());
  if (output < 0) throw std::system_error(errno, std::generic_category(), file);

  const auto place = [&] {
    if (ifPresent == IfPresent::kReplace) return rename(aside.c_str(), file.c_str()) == 0;
    // link never overwrites, so a file already there is kept and counts as success.
    return link(aside.c_str(), file.c_str()) == 0 || errno == EEXIST;
  };
  // The bytes are synced before the name appears, so the name never points at unfinished content.
  const bool done = write(output, bytes.data(), bytes.size()) == std::ssize(bytes) && fsync(output) == 0 && place();
  // Saved first, since close and unlink may change errno.
  const int error = errno;
  close(output);
  unlink(aside.c_str());
  if (!done) throw std::system_error(error, std::generic_category(), file);
}

}  // namespace brisquel::server
