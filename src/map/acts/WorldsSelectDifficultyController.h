/*
 * Declares the component that shows the chosen difficulty and opens or closes a list of others. A
 * difficulty number doubles as a child index in that list.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace brisquel {

class WorldActsController;
class WorldsStarsProgressionController;

// The node "DifficultyPanel" of the acts screen: the chosen difficulty, and the list to choose from.
class WorldsSelectDifficultyController final : public Component {
 public:
  void LoadNotification() const;

 private:
  void Awake() override;
  // The children of "Difficulties" must stand in difficulty order, counted from 0, or a number
  // would reach another difficulty's entry.
  Handle<Node> Entry(int difficulty) const { return Child("Difficulties")->ChildAt(difficulty); }
  void SetupPanel() const;
  void MarkChosen(int difficulty) const;
  void SetDifficultySelectButton(int index, bool unlocked) const;
  // Const because the shown state lives in the node, not in this component.
  void ToggleDifficultyPanel() const { _selectDifficultyPanel->SetShown(!_selectDifficultyPanel->IsShown()); }
  void SetDifficulty(int difficulty) const;

  Handle<Node> _currentDifficultyButton;
  Handle<Node> _selectDifficultyPanel;
  Handle<WorldActsController> _worldsController;
  Handle<WorldsStarsProgressionController> _rewardsController;
  int _world = 0;
};

}  // namespace brisquel
