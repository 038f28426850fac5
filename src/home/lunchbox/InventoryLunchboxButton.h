#pragma once

#include "core/alerts/ConfirmAlert.h"
#include "core/link/Reply.h"
#include "engine/base/Clock.h"
#include "rules/Reward.h"

namespace brisquel {

class Text;

// A lunchbox in its slot: it counts down, and opens when the time is up, or at once for Embers.
class InventoryLunchboxButton final : public Component {
 public:
  // "1h 02m", "2m 05s" or "59s".
  static std::string CountdownText(int64_t seconds);

  void SetLunchbox(int slot, std::string lunchboxCode);
  void EndOpeningAndDestroyLunchbox() const { DestroyNode(); }

 private:
  void Update() override;
  bool IsUnlocked() const { return SecondsUntil(_unlockDate) <= 0; }
  void SetUnlockSeconds();
  void SetUnlockedState();
  void OpenLunchboxOrShowAlert();
  void CheckEmbersToUnlock();
  void CloseFastOpeningPanel() const { _fastOpeningPanel->Close(); }
  void RequestOpening();
  void StartOpeningCallback(const Reply& reply);
  void StartFastOpeningCallback(const Reply& reply);
  void ShowLunchboxOpening(const std::vector<rules::Reward>& rewards);

  Handle<Text> _timerText;
  Handle<ConfirmAlert> _fastOpeningPanel;
  int _lunchboxSlot = 0;
  std::string _lunchboxCode;
  Date _unlockDate;
  // As last drawn.
  int64_t _unlockSeconds = 0;
  // Of the instant opening that is under way.
  int _embersUnlockCost = 0;
};

}  // namespace brisquel
