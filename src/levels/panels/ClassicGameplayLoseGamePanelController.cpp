#include "levels/panels/ClassicGameplayLoseGamePanelController.h"

#include "core/alerts/AlertPopupManager.h"
#include "core/game/GameManagerScript.h"
#include "data/GeneralInfo.h"
#include "data/save/Wallet.h"
#include "engine/scene/Bind.h"
#include "engine/ui/Button.h"
#include "rules/Counters.h"
#include "rules/Currencies.h"
#include "rules/LevelRewards.h"

namespace brisquel {

namespace {

using Panel = ClassicGameplayLoseGamePanelController;

constexpr float kSpentOffersAlpha = 0.45f;

}  // namespace

void Panel::Awake() {
  Child<Button>("ContinueAd")->OnClick(this, &Panel::ContinueWithAd);
  Child<Button>("ContinueEmbers")->OnClick(this, &Panel::ContinueWithCurrency, rules::currency::kEmbers, "Embers");
  Child<Button>("ContinueCoin")
      ->OnClick(this, &Panel::ContinueWithCurrency, rules::currency::kContinueCoin, "Miracolous Coin");
}

void Panel::SetContinue(bool canContinue) {
  _canContinue = canContinue;
  Child("Offers")->SetAlpha(canContinue ? 1 : kSpentOffersAlpha);
}

void Panel::ContinueWithAd() {
  const auto showAdIfAvailable = [this] {
    GameManagerScript::ShowRewardedAD(Bind(this, &Panel::Continue, rules::kAdContinue), "gameplay_continue");
  };
  Offer({.message = "Do you want to watch a short video to continue ?", .onConfirm = Bind(this, showAdIfAvailable)},
        save::DailyUsesLeft(rules::daily::kContinueAd) > 0 ? "" : "No continue with ADs left today");
}

void Panel::ContinueWithCurrency(const std::string& currency, const std::string& nameInQuestion) {
  const int price = rules::ContinuePrice(currency);
  const int owned = save::Balance(currency);
  Offer({.message = "Do you want to use " + nameInQuestion + " to continue ?",
         .onConfirm = Bind(this, &Panel::Continue, currency),
         .cost = {{fmt::format("{}/{}", price, GameManagerScript::NumericFormat(owned)), currency}}},
        owned >= price ? "" : "Not enough " + GeneralInfo::GetCurrencyName(currency));
}

void Panel::Offer(ConfirmAlert::Question question, const std::string& refusal) {
  if (!_canContinue) return AlertPopupManager::ShowActiveTextAlert("You can continue only once", GetNode());
  if (!refusal.empty()) return AlertPopupManager::ShowActiveTextAlert(refusal, GetNode());
  // It goes with the panel, when the continue has succeeded.
  question.parent = GetNode();
  question.staysOpen = true;
  ConfirmAlert::Ask(std::move(question));
}

}  // namespace brisquel
