#pragma once

#include <cstdint>
#include <string>

#include "core/link/ViewCallback.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"

namespace brisquel {

// A table or a bundle, with the version to store once it is safely on disk.
struct ImportEntry {
  std::string name;
  int version = 0;
  // The room that a bundle and its manifest take on the disk, as the version list gives it; 0 where it does not.
  std::uintmax_t bytes = 0;
};

// Ends one step of an update, on the screen that waits for it.
using ImportCallback = ViewCallback<bool>;

// Where a step shows how far it is. Nothing is shown unless both exist.
struct ImportProgress {
  void Show(size_t done, size_t total) const;

  Handle<Image> downloadBar;
  Handle<Text> downloadProgressText;
};

}  // namespace brisquel
