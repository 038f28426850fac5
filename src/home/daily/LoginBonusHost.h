#pragma once

#include "engine/scene/Component.h"

namespace brisquel {

class DailyLoginBonusBase;

// The status bar's login-bonus panels, one for each bonus that the player has running.
class LoginBonusHost final : public Component {
 public:
  // Shows and claims the bonuses that are due, from the last to the first.
  void LoadDailyLoginBonus();
  // A panel calls it when it is closed after its claim.
  void ShowNextActiveLoginBonus();

  // These are for browsing, and claim nothing.
  void ShowLoginBonus();
  void ChangeShowedLoginBonus(int step);

 private:
  void BuildPanels();

  std::vector<Handle<DailyLoginBonusBase>> _activeLoginsBonus;
  std::vector<Handle<DailyLoginBonusBase>> _duePanels;
  int _activeLoginBonusIndex = 0;
};

}  // namespace brisquel
