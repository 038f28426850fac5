#pragma once

#include <string>

#include "core/alerts/ConfirmAlert.h"
#include "data/save/Lunchboxes.h"

namespace brisquel {

class ChangeLunchboxController;

// One occupied slot of the swap panel. It asks the player, then the server; its controller makes the swap.
class ChangeLunchboxButton final : public Component {
 public:
  void SetLunchbox(Handle<ChangeLunchboxController> controller, int slot);
  // To co_await: its lunchbox vanishes, and the new one drops in.
  Routine PlaySwap(std::string lunchboxCode);

 private:
  void Draw(const save::Lunchbox& lunchbox) const;
  void ShowChangeAlert();
  void ConfirmChange();
  void ConfirmChangeCallback(const std::string& lunchboxCode);

  Handle<ChangeLunchboxController> _controller;
  Handle<ConfirmAlert> _changeAlert;
  int _lunchboxSlot = 0;
};

}  // namespace brisquel
