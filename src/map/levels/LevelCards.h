#pragma once

#include "data/save/Adventure.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "rules/LevelId.h"

namespace brisquel {

// Draws the level in view, with its buttons, between the cards of its two neighbours.
class LevelCards final : public Component {
 public:
  void ShowLevel(rules::LevelId level) const;

 private:
  void SetCard(std::string_view name, rules::LevelId level) const;
  void SetInfoBasedOnUnlocked(bool unlocked) const;
  void SetInfoBasedOnCleared(const save::LevelScore& score) const;
  void LoadPrevAndNextLevels(rules::LevelId level) const;
};

// The level so many places on, going round within its act.
rules::LevelId NeighbourInAct(rules::LevelId level, int step);
// From 0 to 7.
int IndexInAct(int levelInWorld);

}  // namespace brisquel
