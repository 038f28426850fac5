#pragma once

namespace brisquel {

// Hands a player who has not finished the tutorial over to the story, which goes on by itself.
class TutorialEntry {
 public:
  enum class Stage { Prologue, GuidedMenus, Finished };

  static Stage Due();
  static void StartPrologue();
  static void StartGuidedMenus();
};

}  // namespace brisquel
