/*
 * Wraps file system calls so that a failed read or write throws with the path in its message, and
 * listings come back in a fixed order.
 */
#include "packer/support/Files.h"

#include <fstream>

namespace brisquel::packer {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::string bytes(fs::file_size(path), '\0');
  // A read that yields fewer bytes than the size found above counts as a failure.
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
    throw std::runtime_error("cannot read " + path.string());
  return bytes;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
  // The flush is part of the test: a full disk may show only then, and the destructor would drop
  // the error.
  if (!std::ofstream(path, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush())
    throw std::runtime_error("cannot write " + path.string());
}

std::vector<fs::path> Entries(const fs::path& folder) {
  if (!fs::is_directory(folder)) return {};
  std::vector<fs::path> entries{fs::directory_iterator(folder), fs::directory_iterator()};
  std::ranges::sort(entries);
  return entries;
}

std::vector<fs::path> FilesBelow(const fs::path& folder, std::string_view extension) {
  if (!fs::is_directory(folder)) return {};
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == extension && entry.is_regular_file()) files.push_back(entry);
  }
  std::ranges::sort(files);
  return files;
}

std::string DisplayName(const fs::path& path) {
  std::string relative = fs::proximate(path);
  return relative.starts_with("..") ? path.string() : relative;
}

fs::path CreateUniqueFolder(const fs::path& prefix) {
  std::string pattern = prefix.string() + "-XXXXXX";
  // mkdtemp replaces the six X in place, so pattern holds the real name afterwards. The parent
  // folder must exist.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
  return pattern;
}

}  // namespace brisquel::packer
