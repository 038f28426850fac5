#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace brisquel {

// The letters of a UTF-8 text, each with the look that its tags give it.
struct Markup {
  static constexpr int kNoLink = -1;

  struct Letter {
    char32_t code = 0;
    std::optional<Color> color;
    bool bold = false;
    int link = kNoLink;
  };

  static Markup Plain(std::string_view text);
  // Knows <b>, <color=#rrggbb> and <link=id>. Anything else stands as it is written.
  static Markup Rich(std::string_view text);

  std::vector<Letter> letters;
  std::vector<std::string> links;
};

}  // namespace brisquel
