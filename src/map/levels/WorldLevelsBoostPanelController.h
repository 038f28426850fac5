#pragma once

#include <string>

#include "engine/render/text/Text.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

namespace brisquel {

// A carousel of the four bottles that boost the next level.
class WorldLevelsBoostPanelController final : public Component {
 private:
  void Awake() override;
  void LoadBoosts() const;
  // The slots stand for the previous, the selected and the next boost.
  void LoadBoost(std::string_view slot, const std::string& itemCode) const;
  void LoadSelectedBoost() const;
  int GetIndex(int step) const;
  std::string ItemCode(int step = 0) const;
  void NextBoost() { StepBoost(1); }
  void PrevBoost() { StepBoost(-1); }
  void StepBoost(int step);

  void ActivateSelectedBoost();
  void ActivateBoostCallback(const std::string& itemCode);
  Routine PlayOpenBoostAnim();
  void SetArrowsInteractable(bool interactable) const;

  void ShowBoostPanel() const { _boostPanel->Show(); }
  void CloseBoostPanel() const;

  Handle<Text> _itemNameText;
  Handle<Button> _showBoostPanelButton;
  Handle<Node> _boostPanel;
  Handle<Button> _nextBoostButton;
  Handle<Button> _prevBoostButton;
  Handle<Button> _activateButton;
  int _selectedItemIndex = 0;
};

}  // namespace brisquel
