/*
 * Shows amounts and prices on the shop's cards, checks whether the player can pay, and gives out
 * rewards. ShowPrice builds on ShowAmount and then marks the text for PriceTag. CheckFunds only
 * compares and reports: it takes nothing from the balance.
 */
#include "shop/Amounts.h"

#include "core/alerts/AlertPopupManager.h"
#include "core/game/GameManagerScript.h"
#include "core/rewards/MoveToRewardAnimation.h"
#include "core/rewards/RewardArt.h"
#include "core/widgets/PriceTag.h"
#include "data/GeneralInfo.h"
#include "data/save/Wallet.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"

namespace brisquel {

void ShowAmount(const Handle<Node>& holder, const rules::Reward& amount, std::string_view prefix) {
  // The lambda holds a reference to the amount, so it must not be run after that amount is gone.
  ShowPictureOrNone(holder->Child<Image>("Icon"), [&amount] { return CurrencyIcon(amount.code); });
  holder->Child<Text>("Amount")->SetText(std::string(prefix) + GameManagerScript::NumericFormat(amount.amount));
}

void ShowPrice(const Handle<Node>& holder, const rules::Reward& cost, const Handle<Node>& card) {
  ShowAmount(holder, cost);
  PriceTag::Mark(holder->Child("Amount"), cost, card);
}

bool CheckFunds(const rules::Reward& cost, std::string_view opening, const Handle<Node>& toastParent) {
  // A balance equal to the cost is enough: 50 pays a price of 50, while 49 brings up the toast.
  if (save::Balance(cost.code) >= cost.amount) return true;
  AlertPopupManager::ShowActiveTextAlert(fmt::format("{} {}", opening, GeneralInfo::GetCurrencyName(cost.code)),
                                         toastParent);
  return false;
}

void Grant(const rules::Reward& reward) {
  GameManagerScript::UpdateCurrency(reward.code, reward.amount);
}

void FlyToInventory(Vec2 start, const rules::Reward& reward) {
  MoveToRewardAnimation::InitAnim(reward.code, reward.amount, start);
}

}  // namespace brisquel
