#pragma once

#include <string>

#include "core/alerts/ConfirmAlert.h"

namespace brisquel {

// The win panel's offer to put a lunchbox that found no free slot in the place of another, for one scroll.
class ChangeLunchboxController final : public Component {
 public:
  // Without an offer beside it, the found lunchbox stands in the middle.
  static void Centre(const Handle<Node>& lunchbox) { lunchbox->SetPosition({0, lunchbox->Position().y}); }

  void SetLunchboxCode(std::string lunchboxCode);

 private:
  void LoadAdventureLunchboxes();
  void ShowScrolls() const;
  void ShowChangeLunchboxPanel();
  void ShowChangeAlert(int slot);
  void ConfirmChange(int slot);
  void ChangeLunchbox(int slot);
  Routine PlaySwap(Handle<Node> button);

  std::string _lunchboxCode;
  Handle<ConfirmAlert> _changeAlert;
};

}  // namespace brisquel
