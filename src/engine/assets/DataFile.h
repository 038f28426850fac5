#pragma once

#include "engine/assets/Archive.h"
#include "engine/assets/Props.h"
#include "engine/base/Json.h"

namespace brisquel {

// A JSON file of a bundle, named after the file without its ending.
struct DataFile {
  static constexpr std::string_view kAssetKind = "data";

  explicit DataFile(const Props& entry) : json(Json::Parse(entry.Source()->ReadFile(entry.String("file")))) {}

  Json json;
};

}  // namespace brisquel
