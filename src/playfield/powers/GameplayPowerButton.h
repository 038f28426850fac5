#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace brisquel {

// The button of one of the team's powers.
class GameplayPowerButton final : public Component {
 public:
  void SetPowerButton(int powerSlot, const std::string& powerCode);
  void ActivateButton() { SetArmed(true); }
  void DisableButton() { SetArmed(false); }

 private:
  void SetArmed(bool armed);

  int _powerSlot = 0;
};

}  // namespace brisquel
