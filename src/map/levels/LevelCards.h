#pragma once

#include "data/save/Adventure.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "rules/LevelId.h"

namespace brisquel {

// Draws the level in view, with its buttons, between the cards of its two neighbours.
class LevelCards final : public Component {
 public:
  void ShowLevel(rules::LevelId level) const;

 private:
  void Awake() override;
  void SetCard(const Handle<Image>& card, rules::LevelId level) const;
  void SetInfoBasedOnUnlocked(bool unlocked) const;
  void SetInfoBasedOnCleared(const save::LevelScore& score) const;
  void LoadPrevAndNextLevels(rules::LevelId level) const;

  Handle<Image> _currentLevelWorldPanel;
  Handle<Image> _previousLevelWorldPanel;
  Handle<Image> _nextLevelWorldPanel;
  Handle<Node> _levelLock;
  Handle<Image> _levelNumberImage;
  Handle<Text> _levelTypeText;
  Handle<Text> _levelScoreText;
  Handle<Image> _levelMedalImage;
  Handle<Node> _levelStarsPanel;
  Handle<Button> _skipTicketsButton;
  Handle<Node> _clearedLevelImage;
};

// The level so many places on, going round within its act.
rules::LevelId NeighbourInAct(rules::LevelId level, int step);
// From 0 to 7.
int IndexInAct(int levelInWorld);

}  // namespace brisquel
