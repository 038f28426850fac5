/*
 * Opens a zip, parses its index and maps each entry's kind and name to its XML node. Entries are
 * handed out as Props that share ownership of the archive, so it must itself be held by a
 * shared_ptr. File contents are read on demand, under a lock.
 */
#include "engine/assets/Archive.h"

#include <pugixml.hpp>
#include <zip.h>

#include "engine/assets/Props.h"
#include "engine/base/Error.h"

namespace brisquel {
namespace {

// 64 MiB, or 67,108,864 bytes. The size is compared with this before any buffer is allocated.
constexpr zip_uint64_t kLargestFile = 64 << 20;

}  // namespace

Archive::Archive(std::string name, const std::filesystem::path& file)
    : _name(std::move(name)),
      _zip(zip_open(file.c_str(), ZIP_RDONLY, nullptr), zip_discard),
      _index(std::make_unique<pugi::xml_document>()) {
  if (!_zip) throw Error("bundle \"{}\" is missing or damaged", _name);
  const std::string index = ReadFile("index.xml");
  if (!_index->load_buffer(index.data(), index.size())) throw Error("bundle \"{}\" has a malformed index", _name);
  for (const pugi::xml_node entry : _index->first_child().children()) {
    // The map's keys are views into the document's own text, so the document must stay unchanged
    // while they are in use. Of two entries with the same kind and name, the later one wins.
    _entries[{entry.name(), entry.attribute("name").value()}] = entry.internal_object();
  }
}

// Defined here because the header only declares pugi::xml_document, and destroying it needs the
// full type.
Archive::~Archive() = default;

std::optional<Props> Archive::Entry(std::string_view kind, std::string_view name) const {
  const auto entry = _entries.find({kind, name});
  if (entry == _entries.end()) return std::nullopt;
  return Props(shared_from_this(), entry->second);
}

std::vector<Props> Archive::Entries() const {
  return Props(shared_from_this(), _index->first_child().internal_object()).Children();
}

std::string Archive::ReadFile(const std::string& path) const {
  // A libzip handle must not be used by two threads at once. The file is declared after the lock
  // and so is closed before the lock is released.
  const std::scoped_lock lock(_zipMutex);
  zip_stat_t facts;
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen(_zip.get(), path.c_str(), 0), zip_fclose);
  if (file && zip_stat(_zip.get(), path.c_str(), 0, &facts) == 0 && facts.size <= kLargestFile) {
    // Asking for one byte more makes the library reach the end, where it tests the checksum.
    std::string bytes(facts.size + 1, '\0');
    // For a file of 10 bytes the buffer holds 11: the first read must return exactly 10 and the
    // second 0. A short read or a read error fails one of the two.
    const bool whole = zip_fread(file.get(), bytes.data(), bytes.size()) == static_cast<zip_int64_t>(facts.size);
    if (whole && zip_fread(file.get(), &bytes.back(), 1) == 0) {
      bytes.pop_back();
      return bytes;
    }
  }
  throw Error("bundle \"{}\" is damaged: cannot read \"{}\"", _name, path);
}

}  // namespace brisquel
