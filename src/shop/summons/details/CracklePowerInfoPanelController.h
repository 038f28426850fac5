#pragma once

#include <string>

#include "core/powers/PowerCardPanel.h"
#include "rules/PowerPoints.h"

namespace brisquel {

// The card of a power that the banner offers. It ignores the player's progress; a tap on the class shows the next.
class CracklePowerInfoPanelController final : public PowerCardPanel {
 public:
  void SetPowerInfoPanel(std::string powerCode);

 private:
  void Awake() override;
  void ClosePowerInfoPanel() override { DestroyNode(); }
  void ShowNextTranscendency() { SelectClass(_selectedPowerClass % rules::kMaxPowerClass + 1); }
  void SelectClass(int powerClass);

  std::string _powerCode;
  int _selectedPowerClass = 1;
};

}  // namespace brisquel
