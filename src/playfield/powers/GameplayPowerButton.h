#pragma once

#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "playfield/powers/PowerCooldownTimer.h"

namespace brisquel {

// The button of one of the team's powers. It refuses taps while a pop flies over it, since those are meant for the pop.
class GameplayPowerButton final : public Component {
 public:
  // Once, while the level loads, and before anything else is asked of it.
  void SetPowerButton(int powerSlot, const std::string& powerCode);
  void ActivateButton() { SetArmed(true); }
  void DisableButton() { SetArmed(false); }
  // Starts the cooldown, unless it is running.
  void PowerUsed() { _timerCD->Show(); }

 private:
  void SetReferences();
  void ShowPower();
  void RequestPopPower();
  void SetArmed(bool armed);
  void RefreshTint();

  void TestOverlay(const Handle<Collider>& other);
  void EndContact(const Handle<Collider>& other);
  Routine ClearOverlayLater();
  void RefreshOverlay();

  Handle<Button> _powerButton;
  Handle<Image> _powerImage;
  Handle<Collider> _buttonCollider;
  Handle<PowerCooldownTimer> _timerCD;
  int _powerSlot = 0;
  std::string _powerCode;
  std::string _powerRarity;
  int _powerClass = 1;
  std::vector<Handle<Collider>> _popsOver;
  // Outlasts a pop that burst over the button, so that the tap which burst it is refused too.
  bool _onPoppizOverlay = false;
};

}  // namespace brisquel
