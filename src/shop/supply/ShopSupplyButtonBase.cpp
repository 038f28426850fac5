/*
 * Holds what the shop's bundles and offers share: the card's look, the purchase request, the
 * granting of goods, the info panel and the dates of reopening. SetSupplyCode fills the card and
 * then lets the subclass lay it out through SetSupply. A tap on the buy button sends the code to
 * the server, and the reply runs the subclass's callback, then the sync and the redraw of the
 * balances. What ShowRewards last put on the card is also what GrantRewards hands out and what the
 * default info lines list.
 */
#include "shop/supply/ShopSupplyButtonBase.h"

#include "core/game/MainCanvas.h"
#include "core/game/StatusBar.h"
#include "core/link/NetworkManager.h"
#include "core/navigation/QuickMenuController.h"
#include "core/rewards/AvatarUnlockedPanelController.h"
#include "core/save/GameSaveManager.h"
#include "data/GeneralInfo.h"
#include "engine/render/text/Text.h"
#include "rules/Shop.h"
#include "shop/Amounts.h"
#include "shop/PowerGrant.h"
#include "shop/supply/ShopSupplyController.h"

namespace brisquel {
namespace {

constexpr char kBuyBundlePath[] = "/api/shop/buyBundle.php?pValue=";

}  // namespace

void ShopSupplyButtonBase::Awake() {
  // The controller is looked up among the nodes above, so the button has to sit somewhere under
  // it.
  _supply = GetNode()->FindAbove<ShopSupplyController>();
  _supplyImage = Child<Image>("Picture");
  _purchaseSupplyButton = Child<Button>("Buy");
  _rewardsSpawnPanel = Child("Rewards");
  _purchaseSupplyButton->OnClick(this, &ShopSupplyButtonBase::BuySupply);
  Child<Button>("Info")->OnClick(this, &ShopSupplyButtonBase::ShowSupplyInfo);
}

void ShopSupplyButtonBase::SetSupplyCode(std::string supplyCode) {
  _supplyCode = std::move(supplyCode);
  SetPicture(_supplyCode);
  ShowRewards(SupplyReward::OfBundle(_supplyCode, 1));
  // Runs last, so that a subclass can replace the picture and the rewards of step 1 set above.
  SetSupply();
}

void ShopSupplyButtonBase::BuySupply() {
  Request(kBuyBundlePath, [this] { BuySupplyCallback(); });
}

void ShopSupplyButtonBase::Request(std::string_view path, std::function<void()> callback) {
  NetworkManager::ServerRequest(path, {_supplyCode}, Bind(this, [this, callback] {
                                  // The callback changes the save in memory, so the sync has to
                                  // follow it to include the purchase, and the balances are read
                                  // after both.
                                  callback();
                                  GameSaveManager::SyncFile();
                                  UpdateCurrencyBar();
                                }));
}

void ShopSupplyButtonBase::UpdateCurrencyBar() const {
  _supply->LoadPlayerCurrency();
}

void ShopSupplyButtonBase::ShowRewards(std::vector<SupplyReward> rewards) {
  _rewards = std::move(rewards);
  SupplyReward::ShowAll(_rewardsSpawnPanel, _rewards);
}

void ShopSupplyButtonBase::GrantRewards() const {
  std::vector<std::string> avatars;
  for (const auto& [code, amount, type] : _rewards) {
    if (type == SupplyReward::Type::Currency) {
      Grant({code, amount});
    } else if (type == SupplyReward::Type::Avatar) {
      // Avatars are only collected here and granted after the loop, together with those that come
      // with powers.
      avatars.push_back(code);
    } else if (GrantPowerPoints(code, amount)) {
      avatars.push_back(GeneralInfo::GetPowerProfileAvatar(code, false));
    }
  }
  // A power without a profile avatar gives an empty code. Dropping these first keeps them from
  // being granted and from opening the panel below with nothing to show.
  std::erase(avatars, "");
  for (const std::string& avatar : avatars) GrantAvatar(avatar);

  for (int index = 0; const auto& [code, amount, type] : _rewards) {
    // The index moves on for every reward, not just currencies, so each keeps its own place on the
    // card. Rewards beyond the last place share it: with 3 places, the fourth and fifth both use
    // child 2.
    const auto place = _rewardsSpawnPanel->ChildAt(std::min(index++, _rewardsSpawnPanel->ChildCount() - 1));
    if (type == SupplyReward::Type::Currency) FlyToInventory(place->WorldPosition(), {code, amount});
  }
  StatusBar::RefreshBadges();
  QuickMenuController::RefreshBadges();
  // One panel shows all the avatars of the purchase. The list is given away here, so it can't be
  // used afterwards.
  if (!avatars.empty()) AvatarUnlockedPanelController::Open(std::move(avatars));
}

void ShopSupplyButtonBase::ShowSoldOut(std::string_view label) const {
  SetFace("SoldOutButton", label, false);
}

void ShopSupplyButtonBase::SetFace(std::string_view sprite, std::string_view label, bool interactable) const {
  _purchaseSupplyButton->SetInteractable(interactable);
  _purchaseSupplyButton->Get<Image>()->SetSprite(AssetBundlesManager::GetSprite(kSupplyBundle, sprite));
  _purchaseSupplyButton->Child<Text>("Label")->SetText(label);
}

void ShopSupplyButtonBase::SetPicture(std::string_view sprite) const {
  _supplyImage->SetSprite(AssetBundlesManager::GetSprite(kSupplyBundle, sprite));
}

std::vector<ShopSupplyButtonBase::InfoLine> ShopSupplyButtonBase::InfoLines() const {
  std::vector<InfoLine> lines;
  for (const SupplyReward& reward : _rewards) lines.push_back({reward.Name(), {reward}});
  return lines;
}

std::vector<ShopSupplyButtonBase::InfoLine> ShopSupplyButtonBase::StepLines(std::string_view word, int steps) const {
  std::vector<InfoLine> lines;
  // Steps count from 1 and include the last: the word "Day" with 3 steps gives "Day 1", "Day 2"
  // and "Day 3", each with that step's rewards.
  for (int step = 1; step <= steps; ++step) {
    lines.push_back({fmt::format("{} {}", word, step), SupplyReward::OfBundle(_supplyCode, step)});
  }
  return lines;
}

void ShopSupplyButtonBase::ShowSupplyInfo() {
  const auto info = AssetBundlesManager::Instantiate(kSupplyBundle, "SupplyInfo", MainCanvas());
  info->SetName("SupplyInfoPanelEX1");
  // The info panel has its own picture, stored under the supply code with "Info" added.
  info->Child<Image>("Picture")->SetSprite(AssetBundlesManager::GetSprite(kSupplyBundle, _supplyCode + "Info"));
  info->Child<Text>("Title/Label")->SetText(Child<Text>("Title")->GetText());
  // InfoLines is virtual, so a subclass changes the panel's rows without touching how they are
  // built.
  for (const InfoLine& line : InfoLines()) {
    const auto row = AssetBundlesManager::Instantiate(kSupplyBundle, "SupplyInfoLine", info->Child("Lines"));
    row->Child<Text>("Label")->SetText(line.label);
    SupplyReward::ShowAll(row->Child("Rewards"), line.rewards);
  }
  info->Child<Button>("Close")->OnClick(this, &ShopSupplyButtonBase::DestroySupplyInfo, info);
}

std::optional<Date> ShopSupplyButtonBase::LoadDate(const KeyFamily& key) const {
  return TryParseDate(GameSaveManager::LoadValueFromFile(key(_supplyCode), ""));
}

std::optional<Json> ShopSupplyButtonBase::Terms() const {
  return GeneralInfo::Table("shopbundles").Find(_supplyCode);
}

bool ShopSupplyButtonBase::HasReopened() const {
  const auto date = LoadDate(keys::kBundlePurchasableDate);
  // False when no date is saved, so a bundle that was never closed does not count as reopened. At
  // the exact moment of the date it is still closed.
  return Terms() && date && Clock::Now() > *date;
}

void ShopSupplyButtonBase::CloseFor(std::optional<int> days) const {
  // Zero days counts as given, because the test is for presence. Without days the bundle must be
  // in the table, since value() throws when there is no row.
  const int length = days ? *days : Terms().value()["purchaseDaysDelta"].Int();
  // The rule works in Unix seconds, so the time is converted on the way in and back to a date for
  // the save.
  const int64_t reopening = rules::BundleReopening(ToUnixSeconds(Clock::Now()), length);
  GameSaveManager::SaveDate(keys::kBundlePurchasableDate(_supplyCode), FromUnixSeconds(reopening));
}

}  // namespace brisquel
