#pragma once

#include <string_view>

namespace brisquel {

// The interface's texts and the story's dialogues, which ship in content/text and are read from the save.
class TextSeed {
 public:
  // Copies them all into the main save and the dialogue file, and syncs both.
  static void InitSave();
  // The dialogues alone, for a dialogue file that lost some.
  static void SeedDialogues();
  // Whether this key of the main save is one of the texts.
  static bool Owns(std::string_view key);
};

}  // namespace brisquel
