#pragma once

namespace brisquel::rules {

// The XP that leads from this level to the next. There is no highest level.
int XpForNextLevel(int level);

struct Experience {
  int level = 1;
  int xpMissing = XpForNextLevel(1);

  bool operator==(const Experience&) const = default;
};

// Applies any number of level-ups. A gain of 0 or less changes nothing.
Experience AddXp(Experience experience, int gained);

}  // namespace brisquel::rules
