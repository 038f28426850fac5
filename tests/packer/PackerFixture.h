/*
 * Gives packer tests a content tree in a temporary folder: Write fills it, PackAll or Failure
 * packs it, and Packed and Entry read the result back from the zipped bundle. Packing must come
 * before reading, and repeated packs in one test share the cache and the output.
 */
#pragma once

#include <gmock/gmock.h>
#include <zip.h>

#include "packer/Packer.h"
#include "packer/support/ContentError.h"
#include "packer/support/Files.h"
#include "packer/support/XmlFile.h"
#include "support/TemporaryFolder.h"

namespace brisquel::packer {

// A content tree to write, pack and read back.
class PackerFixture : public testing::Test {
 protected:
  void Write(const std::string& name, std::string_view text) {
    std::filesystem::create_directories((_options.source / name).parent_path());
    WriteFile(_options.source / name, text);
  }

  Summary PackAll() { return Pack(_options); }

  // Other exceptions than ContentError pass through and fail the test. A pack that succeeds yields
  // a text that matches no expected message.
  std::string Failure() {
    try {
      PackAll();
    } catch (const ContentError& error) {
      return error.what();
    }
    return "no failure";
  }

  std::string Packed(const std::string& name, const std::string& bundle = "bundles/shop") {
    // The archive is discarded, not closed, as nothing is to be written back; a null handle is not
    // passed to the deleter.
    std::unique_ptr<zip_t, decltype(&zip_discard)> zip(
        zip_open((_options.output / bundle).c_str(), ZIP_RDONLY, nullptr), zip_discard);
    zip_stat_t facts;
    if (!zip || zip_stat(zip.get(), name.c_str(), 0, &facts) != 0) throw std::runtime_error("not packed: " + name);
    std::string bytes(facts.size, '\0');
    zip_file_t* file = zip_fopen(zip.get(), name.c_str(), 0);
    zip_fread(file, bytes.data(), bytes.size());
    zip_fclose(file);
    return bytes;
  }

  Element Entry(const std::string& name) {
    // ReadXml takes a path, so the index is first copied out of the bundle.
    WriteFile(_folder.Path() / "index.xml", Packed("index.xml"));
    for (Element& entry : ReadXml(_folder.Path() / "index.xml").children) {
      if (entry.Get("name") == name) return entry;
    }
    throw std::runtime_error("not in the index: " + name);
  }

  // Must stay declared before the options, whose initialisers read its path.
  TemporaryFolder _folder;
  Options _options{.source = _folder.Path() / "content",
                   .output = _folder.Path() / "out",
                   .cache = _folder.Path() / "cache",
                   .jobs = 2};
};

}  // namespace brisquel::packer
