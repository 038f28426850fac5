#pragma once

#include "core/alerts/ConfirmAlert.h"
#include "core/link/Reply.h"
#include "engine/base/Clock.h"

namespace brisquel {

// A lunchbox in its slot: it counts down, and opens when the time is up, or at once for Embers.
class InventoryLunchboxButton final : public Component {
 public:
  // "1h 02m", "2m 05s" or "59s".
  static std::string CountdownText(int64_t seconds);

  void SetLunchbox(int slot, std::string lunchboxCode);

 private:
  void Update() override;
  bool IsUnlocked() const { return SecondsUntil(_unlockDate) <= 0; }
  void DrawTimer();
  void SetUnlockedState();
  void OpenLunchboxOrShowAlert();
  void CheckEmbersToUnlock();
  void RequestOpening(const char* path, int embersCost);
  void ShowLunchboxOpening(int embersCost, const Reply& reply) const;

  Handle<ConfirmAlert> _fastOpeningPanel;
  int _lunchboxSlot = 0;
  std::string _lunchboxCode;
  Date _unlockDate;
  // As last drawn.
  int64_t _unlockSeconds = 0;
};

}  // namespace brisquel
