#include "levels/panels/ClassicGameplayLoseGamePanelController.h"

#include "core/alerts/AlertPopupManager.h"
#include "core/game/GameManagerScript.h"
#include "core/widgets/PriceTag.h"
#include "data/GeneralInfo.h"
#include "data/save/Wallet.h"
#include "engine/render/text/Text.h"
#include "engine/scene/Bind.h"
#include "engine/ui/Button.h"
#include "rules/Counters.h"

namespace brisquel {

namespace {

using Panel = ClassicGameplayLoseGamePanelController;

// The free video's plate once the day's one has been watched.
constexpr char kSpentAdLabel[] = "USED";
constexpr const char* kPricedOffers[][2] = {{"ContinueEmbers", rules::currency::kEmbers},
                                            {"ContinueCoin", rules::currency::kContinueCoin}};

}  // namespace

void Panel::Awake() {
  Child<Button>("ContinueAd")->OnClick(this, &Panel::ContinueWithAd);
  Child<Button>("ContinueEmbers")->OnClick(this, &Panel::ContinueWithEmbers);
  Child<Button>("ContinueCoin")->OnClick(this, &Panel::ContinueWithItem);
}

// An offer that its tap would refuse looks it: a spent one wears the disabled look on its plate, and a price that the
// purse cannot pay the "not enough" look, which the price keeps up to date by itself.
void Panel::SetContinue(bool canContinue) {
  _canContinue = canContinue;
  const bool adSpent = save::DailyUsesLeft(rules::daily::kContinueAd) <= 0;
  Child<Button>("ContinueAd")->SetLooksDisabled(!canContinue || adSpent);
  if (adSpent) Child<Text>("ContinueAd/Price/Label")->SetText(kSpentAdLabel);
  for (const auto& [name, currency] : kPricedOffers) {
    const std::string offer = name;
    Child<Button>(offer)->SetLooksDisabled(!canContinue);
    if (!canContinue) continue;
    PriceTag::Mark(Child(offer + "/Price/Label"), {currency, rules::ContinuePrice(currency)}, Child(offer + "/Price"));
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
