#pragma once

#include <string_view>

namespace brisquel {

// What a named link such as "terms" or "website" leads to: the address that the settings give it, or else the page of
// that name in the bundle "pages".
class Links {
 public:
  static bool Exists(std::string_view name);
  static void Open(std::string_view name);
};

}  // namespace brisquel
