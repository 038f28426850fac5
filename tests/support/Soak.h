#pragma once

#include <cstdlib>

namespace brisquel {

// Each test with "Soak" in its name has a short form for ./test, and a whole one for ./test --soak.
inline int ShortOrWhole(int shortForm, int whole) {
  return std::getenv("BRISQUEL_SOAK") ? whole : shortForm;
}

}  // namespace brisquel
