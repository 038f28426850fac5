#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct zip;
namespace pugi {
class xml_document;
struct xml_node_struct;
}  // namespace pugi

namespace brisquel {

class Props;

// An open bundle file: a zip whose "index.xml" describes its assets. It stays open while any of them is in use.
class Archive : public std::enable_shared_from_this<Archive> {
 public:
  // Throws, naming the bundle, when the file is missing or malformed.
  Archive(std::string name, const std::filesystem::path& file);
  ~Archive();

  const std::string& Name() const { return _name; }
  std::optional<Props> Entry(std::string_view kind, std::string_view name) const;
  std::vector<Props> Entries() const;
  // Safe on any thread.
  std::string ReadFile(const std::string& path) const;

 private:
  std::string _name;
  std::unique_ptr<zip, void (*)(zip*)> _zip;
  mutable std::mutex _zipMutex;
  std::unique_ptr<pugi::xml_document> _index;
  std::map<std::pair<std::string_view, std::string_view>, pugi::xml_node_struct*> _entries;
};

}  // namespace brisquel
