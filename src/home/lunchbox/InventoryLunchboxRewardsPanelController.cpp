/*
 * Lets the player pick one reward for a full lunchbox bar, and make claimed rewards available
 * again for Embers. A tap sets the selection, the claim or refresh button checks and asks,
 * agreeing sends the request, and the callback changes the save and redraws. The claimed flags in
 * the save are the shared state: they lock tiles, set the refresh price and decide whether a
 * refresh is allowed. Draw reads them afresh, so change the state before calling it.
 */
#include "home/lunchbox/InventoryLunchboxRewardsPanelController.h"

#include "core/alerts/AlertPopupManager.h"
#include "core/game/GameManagerScript.h"
#include "core/link/NetworkManager.h"
#include "core/rewards/ClaimedRewardAnimation.h"
#include "core/rewards/RewardArt.h"
#include "core/save/GameSaveManager.h"
#include "data/GeneralInfo.h"
#include "data/save/SaveKeys.h"
#include "data/save/Wallet.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"
#include "engine/ui/Button.h"
#include "home/Tints.h"
#include "home/lunchbox/LunchboxBar.h"
#include "rules/Currencies.h"
#include "rules/Lunchboxes.h"

namespace brisquel {
namespace {

using Panel = InventoryLunchboxRewardsPanelController;
using rules::kLunchboxBarRewards;
using rules::currency::kEmbers;

constexpr char kClaimPath[] = "/api/lunchBoxes/getLunchboxBarReward.php?pValue=";
constexpr char kRefreshPath[] = "/api/lunchBoxes/refreshLunchboxBarRewards.php?pValue=";

bool IsClaimed(const rules::LunchboxBarReward& reward) {
  return GameSaveManager::LoadFlag(keys::kLunchboxBarClaimed(reward.code));
}

int ItemsClaimed() {
  return static_cast<int>(std::ranges::count_if(kLunchboxBarRewards, IsClaimed));
}

// Counts the claimed flags as they stand, so the price can change as soon as a flag does.
int RefreshCost() {
  return rules::LunchboxBarRefreshCost(ItemsClaimed());
}

}  // namespace

void Panel::Awake() {
  FindParts();
  for (int item = 0; item < std::ssize(kLunchboxBarRewards); ++item) {
    const auto& [code, amount] = kLunchboxBarRewards[item];
    const auto tile = Tile(item);
    ShowPictureOrNone(tile->Child<Image>("Icon"), [&code] { return CurrencyIcon(code); });
    tile->Child<Text>("Name")->SetText(GeneralInfo::GetCurrencyName(code));
    // An amount of 1 is not written, so the label keeps its own text.
    if (amount > 1) tile->Child<Text>("Amount")->SetText(std::to_string(amount));
    // The tile's index in the reward table identifies it from here on: selection, claim and
    // callback all use it.
    tile->Get<Button>()->OnClick(this, &Panel::SelectItem, item);
  }
  _claimButton->OnClick(this, &Panel::ClaimItemCheck);
  _refreshButton->OnClick(this, &Panel::RefreshItemsCheck);
  _closePanelButton->OnClick(this, &Panel::ClosePanel);
}

void Panel::FindParts() {
  _itemsPanel = Child("Choices");
  _claimButton = Child<Button>("Claim");
  _refreshButton = Child<Button>("Refresh");
  _closePanelButton = Child<Button>("Close");
}

void Panel::Draw() const {
  LunchboxBar::Draw(*Child("Bar"));
  LunchboxBar::LightButton(*_claimButton, _selectedItemIndex.has_value());
  // Both still answer a tap, with what is missing.
  _claimButton->SetLooksDisabled(!_selectedItemIndex);
  _refreshButton->SetLooksDisabled(ItemsClaimed() == 0 || save::Balance(kEmbers) < RefreshCost());
  for (int item = 0; item < std::ssize(kLunchboxBarRewards); ++item) {
    const bool claimed = IsClaimed(kLunchboxBarRewards[item]);
    const auto tile = Tile(item);
    tile->Get<Button>()->SetInteractable(!claimed);
    tile->Child<Image>("Icon")->SetColor(claimed ? kClaimedTint : kWhite);
    tile->Child("Claimed")->SetShown(claimed);
    // An empty selection equals no index, so in that case no tile is marked.
    tile->Child("Selected")->SetShown(item == _selectedItemIndex);
  }
}

void Panel::SelectItem(int item) {
  // Nothing can be selected without a full bar, and ClaimItemCheck needs a selection, so this
  // check guards the claim as well.
  if (!LunchboxBar::IsLunchboxBarFilled())
    return AlertPopupManager::ShowActiveTextAlert("Lunchboxes bar is not filled", GetNode());
  // A second tap on the same tile takes the choice back.
  if (item == _selectedItemIndex) return DeselectItem();
  _selectedItemIndex = item;
  Draw();
}

void Panel::DeselectItem() {
  _selectedItemIndex.reset();
  Draw();
}

// The question stays up until the server has agreed.
void Panel::Ask(ConfirmAlert::Question question) {
  // Fills in what the claim and refresh questions share, so the callers give only the message, the
  // action and any cost.
  question.parent = GetNode();
  question.name = "LBAlertEX1";
  question.staysOpen = true;
  _alert = ConfirmAlert::Ask(std::move(question));
}

void Panel::ClaimItemCheck() {
  if (!_selectedItemIndex) return AlertPopupManager::ShowActiveTextAlert("Select a reward first", GetNode());
  const auto& [code, amount] = kLunchboxBarRewards.at(*_selectedItemIndex);
  Ask({.message = fmt::format("Do you want to claim {} {} ?", amount, GeneralInfo::GetCurrencyName(code)),
       .onConfirm = Bind(this, &Panel::ClaimItem)});
}

void Panel::ClaimItem() {
  const int item = _selectedItemIndex.value();
  // The index goes along with the request, so the callback pays the reward that was asked for even
  // if the selection has changed since.
  NetworkManager::ServerRequest(kClaimPath, {kLunchboxBarRewards.at(item).code},
                                Bind(this, &Panel::ClaimItemCallback, item));
}

void Panel::ClaimItemCallback(int item) {
  const auto& [code, amount] = kLunchboxBarRewards.at(item);
  GameSaveManager::SaveFlag(keys::kLunchboxBarClaimed(code), true);
  // Emptying the bar makes SelectItem refuse until it is full again, so one full bar pays one
  // reward.
  LunchboxBar::Empty();
  // Added as listed in the table, without the percent bonus that GrantLoot applies.
  GameManagerScript::UpdateCurrency(code, amount);
  GameSaveManager::SyncFile();
  ClaimedRewardAnimation::Open(ClaimedRewardAnimation::kCurrency, code, amount);
  CloseAlert();
  // This also redraws, which brings up the new claim and the emptied bar.
  DeselectItem();
}

void Panel::RefreshItemsCheck() {
  if (ItemsClaimed() == 0) {
    return AlertPopupManager::ShowActiveTextAlert("Can't refresh before claiming a reward", GetNode());
  }
  // A price of 0 passes the balance check even with no Embers, and is shown as FREE.
  const int cost = RefreshCost();
  if (save::Balance(kEmbers) < cost) return AlertPopupManager::ShowActiveTextAlert("Not enough Embers", GetNode());
  Ask({.message = "Do you want to refresh items ? The cost is 200 Embers for each unclaimed item",
       .onConfirm = Bind(this, &Panel::RefreshItems),
       .cost = cost > 0 ? ConfirmAlert::Cost{std::to_string(cost), kEmbers} : ConfirmAlert::Cost{"FREE"}});
}

void Panel::RefreshItems() {
  NetworkManager::ServerRequest(kRefreshPath, {}, Bind(this, &Panel::RefreshItemsCallback));
}

void Panel::RefreshItemsCallback() const {
  // Charged before the flags are cleared, since RefreshCost counts them; afterwards it would give
  // the price for no claims.
  GameManagerScript::UpdateCurrency(kEmbers, -RefreshCost());
  for (const auto& reward : kLunchboxBarRewards)
    GameSaveManager::SaveFlag(keys::kLunchboxBarClaimed(reward.code), false);
  CloseAlert();
  Draw();
}

void Panel::ClosePanel() {
  // The choice is dropped before hiding, so that the panel comes back with nothing selected.
  DeselectItem();
  Hide();
}

}  // namespace brisquel
