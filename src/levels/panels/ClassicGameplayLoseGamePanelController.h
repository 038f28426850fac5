#pragma once

#include <string>

#include "core/alerts/ConfirmAlert.h"
#include "engine/scene/Event.h"
#include "rules/Currencies.h"
#include "rules/LevelRewards.h"

namespace brisquel {

// Offers the three ways to continue a lost level. It checks and asks; the level's controller pays and plays on.
class ClassicGameplayLoseGamePanelController final : public Component {
 public:
  void SetContinue(bool canContinue);
  // Fired with the continue's type once the player has confirmed it, and has watched its ad.
  Event<std::string>& Continued() { return _continued; }

 private:
  void Awake() override;
  void ContinueWithAd();
  void ContinueWithEmbers();
  void ContinueWithItem();
  void OfferAtAPrice(ConfirmAlert::Question question, const char* currency);
  // The refusal is empty when the player has what the offer takes.
  void Offer(ConfirmAlert::Question question, const std::string& refusal);
  void ShowAdIfAvailable();
  void ConfirmAdContinue() { _continued.Fire(rules::kAdContinue); }
  void ConfirmEmbersContinue() { _continued.Fire(rules::currency::kEmbers); }
  void ConfirmItemContinue() { _continued.Fire(rules::currency::kContinueCoin); }

  bool _canContinue = false;
  Event<std::string> _continued;
};

}  // namespace brisquel
