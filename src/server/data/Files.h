#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace brisquel::server {

// A file read in pieces. Its size is fixed when it is opened, so one replaced meanwhile is still read whole, and a read
// that comes short of it fails.
class FilePieces {
 public:
  // None when the file is missing or not a regular file.
  static std::shared_ptr<const FilePieces> Open(const std::filesystem::path& file);
  FilePieces(int descriptor, size_t size) : _descriptor(descriptor), _size(size) {}
  ~FilePieces();
  FilePieces(const FilePieces&) = delete;
  FilePieces& operator=(const FilePieces&) = delete;

  size_t Size() const { return _size; }
  // False unless every byte asked for was read.
  bool Read(size_t offset, char* bytes, size_t size) const;
  // Throws unless the file is read whole.
  std::string ReadAll() const;

 private:
  int _descriptor;
  size_t _size;
};

// None when the file is missing. Throws when it cannot be read whole.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

enum class IfPresent { kKeep, kReplace };

// The file appears whole or not at all, readable by its owner only.
void WritePrivateFile(const std::filesystem::path& file, std::string_view bytes, IfPresent ifPresent);

}  // namespace brisquel::server
