#pragma once

#include "engine/scene/Component.h"

namespace brisquel {

// Applies experience to the saved player, and draws the kit's <levelpanel>.
class PlayerLevelController final : public Component {
 public:
  // The whole XP of a level; without one, of the player's.
  static int GetXpForNextLevel(int level);
  static int GetXpForNextLevel();
  // Any percent bonus is the caller's to add.
  static void AddPlayerXp(int xpGained, bool sync);

  void LoadPlayerXpPanel();

 private:
  void Start() override { LoadPlayerXpPanel(); }
};

}  // namespace brisquel
