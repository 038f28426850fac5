#pragma once

namespace brisquel::rules {

struct LevelId {
  int world = 1;       // 1 to 3
  int difficulty = 0;  // 0 to 2
  int level = 1;       // 1 to 24

  bool operator==(const LevelId&) const = default;
};

}  // namespace brisquel::rules
