#include "levels/panels/ClassicGameplayLoseGamePanelController.h"

#include "core/alerts/AlertPopupManager.h"
#include "core/game/GameManagerScript.h"
#include "core/widgets/NotEnough.h"
#include "core/widgets/PriceTag.h"
#include "data/GeneralInfo.h"
#include "data/save/Wallet.h"
#include "engine/scene/Bind.h"
#include "engine/ui/Button.h"
#include "rules/Counters.h"

namespace brisquel {

namespace {

using Panel = ClassicGameplayLoseGamePanelController;

constexpr const char* kPricedOffers[][2] = {{"ContinueEmbers", rules::currency::kEmbers},
                                            {"ContinueCoin", rules::currency::kContinueCoin}};

}  // namespace

void Panel::Awake() {
  Child<Button>("ContinueAd")->OnClick(this, &Panel::ContinueWithAd);
  Child<Button>("ContinueEmbers")->OnClick(this, &Panel::ContinueWithEmbers);
  Child<Button>("ContinueCoin")->OnClick(this, &Panel::ContinueWithItem);
}

// An offer that its tap would refuse wears the "not enough" look; a price keeps it up to date by itself.
void Panel::SetContinue(bool canContinue) {
  _canContinue = canContinue;
  const auto look = [this](const std::string& offer) {
    return std::pair{Child(offer + "/Price"), Child(offer + "/Price/Label")};
  };
  const auto [adCard, adLabel] = look("ContinueAd");
  ShowNotEnough(adCard, adLabel, !canContinue || save::DailyUsesLeft(rules::daily::kContinueAd) <= 0);
  for (const auto& [offer, currency] : kPricedOffers) {
    const auto [card, label] = look(offer);
    if (!canContinue)
      ShowNotEnough(card, label, true);
    else
      PriceTag::Mark(label, {currency, rules::ContinuePrice(currency)}, card);
  }
}

void Panel::ContinueWithAd() {
  Offer({.message = "Do you want to watch a short video to continue ?",
         .onConfirm = Bind(this, &Panel::ShowAdIfAvailable)},
        save::DailyUsesLeft(rules::daily::kContinueAd) > 0 ? "" : "No continue with ADs left today");
}

void Panel::ShowAdIfAvailable() {
  GameManagerScript::ShowRewardedAD(Bind(this, &Panel::ConfirmAdContinue), "gameplay_continue");
}

void Panel::ContinueWithEmbers() {
  OfferAtAPrice(
      {.message = "Do you want to use Embers to continue ?", .onConfirm = Bind(this, &Panel::ConfirmEmbersContinue)},
      rules::currency::kEmbers);
}

void Panel::ContinueWithItem() {
  OfferAtAPrice({.message = "Do you want to use Miracolous Coin to continue ?",
                 .onConfirm = Bind(this, &Panel::ConfirmItemContinue)},
                rules::currency::kContinueCoin);
}

void Panel::OfferAtAPrice(ConfirmAlert::Question question, const char* currency) {
  const int price = rules::ContinuePrice(currency);
  const int owned = save::Balance(currency);
  question.cost = {fmt::format("{}/{}", price, GameManagerScript::NumericFormat(owned)), currency};
  Offer(std::move(question), owned >= price ? "" : "Not enough " + GeneralInfo::GetCurrencyName(currency));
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
