#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "packer/support/Element.h"

namespace brisquel::packer {

// Writes an asset's files into an empty folder, and returns what it learnt for the index.
using Renderer = std::function<Attributes(const std::filesystem::path& folder)>;

struct Rendering {
  Attributes facts;
  std::map<std::string, std::string> files;
};

// Renderings by the hash of their inputs. Several packers may use one folder at once.
class Cache {
 public:
  static std::filesystem::path DefaultFolder();

  explicit Cache(std::filesystem::path folder);

  bool Has(const std::string& key) const;
  void Fill(const std::string& key, const Renderer& render) const;
  Rendering Read(const std::string& key) const;

 private:
  std::filesystem::path _folder;
};

}  // namespace brisquel::packer
