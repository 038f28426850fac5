#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Error.h"

namespace brisquel {

// A write that found no room: the disk is full, or the file would pass the size limit of the process.
class DiskFull : public Error {
 public:
  using Error::Error;
};

// The file operations that saves are made of, reached through Shared<Disk>(). Each throws when it fails, and a
// write that finds no room throws DiskFull.
class Disk {
 public:
  using Path = std::filesystem::path;

  virtual ~Disk() = default;

  // None when there is no such file.
  std::optional<std::string> Read(const Path& file) const;
  // Writes aside, flushes and renames: the file is never seen half written. It is readable by its owner only.
  void Replace(const Path& file, std::string_view bytes);
  // Gives the file's present content a second name, which a later Replace leaves alone.
  virtual void Alias(const Path& file, const Path& alias);
  // A missing file is no failure.
  virtual void Remove(const Path& file);
  // What a Replace cut short by a kill leaves beside the file.
  void RemoveUnfinished(const Path& file);

  // Tests need not survive a power cut, and run much faster without.
  void SetFlushing(bool flushing) { _flushing = flushing; }

 protected:
  // Throws for the errno of the failed action.
  [[noreturn]] static void Fail(const char* action, const Path& file);

  virtual void Write(int descriptor, std::string_view bytes, const Path& file);
  virtual void Flush(int descriptor, const Path& file);
  virtual void Rename(const Path& from, const Path& to);

 private:
  bool _flushing = true;
};

// "Save.data" and ".bak" give "Save.data.bak".
std::filesystem::path WithSuffix(std::filesystem::path file, std::string_view suffix);

}  // namespace brisquel
