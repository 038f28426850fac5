/*
 * Reads whole files, and replaces them by way of a neighbour ending in ".new". Replace runs Write,
 * Flush and Rename in that order, so the target's name leads either to the old bytes or to the
 * complete new ones. Fail turns errno into an exception, so it must be called before anything else
 * can change errno.
 */
#include "engine/storage/Disk.h"

#include <cstring>

#include <fcntl.h>

#include "engine/base/Error.h"
#include "engine/storage/Descriptor.h"

namespace brisquel {
namespace {

constexpr char kAsideSuffix[] = ".new";
constexpr size_t kReadBlock = 64 << 10;

}  // namespace

void Disk::Fail(const char* action, const Path& file) {
  // Copied first, since building the message may change errno.
  const int number = errno;
  const char* reason = std::strerror(number);
  const bool noRoom = number == ENOSPC || number == EDQUOT || number == EFBIG;
  if (noRoom) throw DiskFull("cannot {} {}: {}", action, file.string(), reason);
  throw Error("cannot {} {}: {}", action, file.string(), reason);
}

std::filesystem::path WithSuffix(std::filesystem::path file, std::string_view suffix) {
  return file += suffix;
}

std::optional<std::string> Disk::Read(const Path& file) const {
  const Descriptor input(open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (!input.IsOpen() && errno == ENOENT) return std::nullopt;
  if (!input.IsOpen()) Fail("read", file);

  std::string bytes;
  std::array<char, kReadBlock> block;
  // Zero ends the loop at the end of the file; -1 counts as true and so reaches the check inside.
  while (const ssize_t count = TEMP_FAILURE_RETRY(read(input.Number(), block.data(), block.size()))) {
    if (count < 0) Fail("read", file);
    bytes.append(block.data(), count);
  }
  return bytes;
}

void Disk::Replace(const Path& file, std::string_view bytes) {
  // Not checked: when the folder could not be made, the open below fails and gives the reason.
  std::error_code reportedByOpen;
  std::filesystem::create_directories(file.parent_path(), reportedByOpen);
  const Path aside = WithSuffix(file, kAsideSuffix);
  const Descriptor output(open(aside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR));
  if (!output.IsOpen()) Fail("write", file);
  try {
    Write(output.Number(), bytes, file);
    // Before the rename, or a power cut could leave the file's name on bytes that never reached
    // the disk.
    Flush(output.Number(), file);
    Rename(aside, file);
  } catch (...) {
    unlink(aside.c_str());
    throw;
  }
}

void Disk::Alias(const Path& file, const Path& alias) {
  // link refuses a name that exists. The new name shares the file's bytes, which last because
  // Replace renames another file into place and does not write into this one.
  Remove(alias);
  if (link(file.c_str(), alias.c_str()) == 0) return;
  // Some file systems have no links.
  if (const auto bytes = Read(file)) Replace(alias, *bytes);
}

void Disk::Remove(const Path& file) {
  if (unlink(file.c_str()) != 0 && errno != ENOENT) Fail("delete", file);
}

void Disk::RemoveUnfinished(const Path& file) {
  const Path aside = WithSuffix(file, kAsideSuffix);
  if (unlink(aside.c_str()) != 0 && errno != ENOENT) Fail("delete", aside);
}

void Disk::Write(int descriptor, std::string_view bytes, const Path& file) {
  while (!bytes.empty()) {
    // write may take fewer bytes than offered: if 4 of 10 go, the next turn offers the other 6.
    const ssize_t count = TEMP_FAILURE_RETRY(write(descriptor, bytes.data(), bytes.size()));
    if (count < 0) Fail("write", file);
    bytes.remove_prefix(count);
  }
}

void Disk::Flush(int descriptor, const Path& file) {
  if (_flushing && fsync(descriptor) != 0) Fail("write", file);
}

void Disk::Rename(const Path& from, const Path& to) {
  if (rename(from.c_str(), to.c_str()) != 0) Fail("replace", to);
}

}  // namespace brisquel
