#pragma once

#include <filesystem>

namespace brisquel::packer {

struct Options {
  std::filesystem::path source;
  std::filesystem::path output;
  std::filesystem::path kit;  // Empty for the source's own.
  std::filesystem::path cache;
  unsigned jobs = 1;
};

struct Summary {
  size_t rendered = 0;  // Assets that were not in the cache.
  size_t written = 0;   // Bundles that had changed.
};

// Brings the output up to date with the content tree. Throws ContentError at the first fault in the content.
Summary Pack(const Options& options);

}  // namespace brisquel::packer
