/*
 * Lists the banner's powers and items with their rates, for the summon type and boost that the
 * player picks. The two chosen indices are the shared state: a selector stores its own index, and
 * then the marks and all rates are drawn again from both. The reward rows are built once in Awake,
 * before the first rates are set, because SetRewardsRate updates just the rows that exist.
 */
#include "shop/summons/details/CrackleRatesPanel.h"

#include <fmt/format.h>

#include "core/audio/MusicManager.h"
#include "core/game/MainCanvas.h"
#include "core/rewards/RewardArt.h"
#include "data/GeneralInfo.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"
#include "engine/ui/Button.h"
#include "shop/summons/details/CracklePowerInfoPanelController.h"

namespace brisquel {
namespace {

constexpr char kRatesTable[] = "crackletotalrates";
constexpr const char* kRateColumns[] = {"singleRate", "multiRate"};

constexpr char kTypeSelectors[] = "TypeSelectors";
constexpr char kBoostSelectors[] = "BoostSelectors";
constexpr char kRewards[] = "Rewards";

// A selector is the chosen one when its place among its siblings equals the index. The look and
// the state make the sprite name, as in "CrackleTypeOnButton" or "ItemRateOffButton".
void Mark(const Handle<Node>& selector, std::string_view look, int chosenIndex) {
  const std::string sprite = fmt::format("{}{}Button", look, selector->SiblingIndex() == chosenIndex ? "On" : "Off");
  selector->Get<Image>()->SetSprite(AssetBundlesManager::GetSprite(kBannerDetailsBundle, sprite));
}

}  // namespace

void CrackleRatesPanel::Awake() {
  SetSelectors();
  SetBannersPowers();
  SetBannersItems();
  SetRewardsRate();
}

// Goes through the setters, so the marks and rates follow the indices back to 0.
void CrackleRatesPanel::ResetChoice() {
  SetCrackleTypeRates(0);
  SetItemRates(0);
}

void CrackleRatesPanel::SetSelectors() {
  for (const auto& selector : Child(kTypeSelectors)->Children()) {
    selector->Get<Button>()->OnClick(this, &CrackleRatesPanel::SetCrackleTypeRates, selector->SiblingIndex());
  }
  for (const auto& selector : Child(kBoostSelectors)->Children()) {
    // The selector's place doubles as the row of the rates table, so the selectors must stand in
    // the order of that table.
    const int row = selector->SiblingIndex();
    selector->Get<Button>()->OnClick(this, &CrackleRatesPanel::SetItemRates, row);
    // Row 0 is the summon without a boost and has no item icon to set.
    if (row == 0) continue;
    const std::string item = GeneralInfo::Table(kRatesTable).At(row)["CrackleType"].Text();
    selector->Child<Image>("Icon")->SetSprite(CurrencyIcon(item));
  }
}

void CrackleRatesPanel::SetBannersPowers() {
  for (const Json& power : GeneralInfo::Table("cracklebannerspower").Items()) {
    const auto row = AssetBundlesManager::Instantiate(kBannerDetailsBundle, "PowerDetailsPanel", Child(kRewards));
    row->Add<DetailsRewardPower>()->InitPowerPanel(power);
    row->Get<Button>()->OnClick(this, &CrackleRatesPanel::ShowPowerInfoPanel, power["RewardCode"].Text());
  }
}

void CrackleRatesPanel::SetBannersItems() const {
  for (const Json& item : GeneralInfo::Table("cracklebannersitem").Items()) {
    const auto row = AssetBundlesManager::Instantiate(kBannerDetailsBundle, "ItemDetailsPanel", Child(kRewards));
    row->Add<DetailsRewardItem>()->InitItemPanel(item);
  }
}

// The index picks from kRateColumns, which has two entries, so only 0 and 1 are valid and there
// can be no third type selector.
void CrackleRatesPanel::SetCrackleTypeRates(int crackleTypeIndex) {
  _crackleTypeIndex = crackleTypeIndex;
  MarkChoice();
  SetRewardsRate();
}

void CrackleRatesPanel::SetItemRates(int crackleItemIndex) {
  _crackleItemIndex = crackleItemIndex;
  MarkChoice();
  SetRewardsRate();
}

void CrackleRatesPanel::MarkChoice() const {
  for (const auto& selector : Child(kTypeSelectors)->Children()) Mark(selector, "CrackleType", _crackleTypeIndex);
  for (const auto& selector : Child(kBoostSelectors)->Children()) {
    Mark(selector, selector->SiblingIndex() == 0 ? "DefaultRate" : "ItemRate", _crackleItemIndex);
  }
}

void CrackleRatesPanel::SetRewardsRate() const {
  const Json row = GeneralInfo::Table(kRatesTable).At(_crackleItemIndex);
  // Shows a group's rate and also returns it for the rows. The column name joins type and group:
  // index 1 with "SP" reads "multiRateSP". The format drops trailing zeros, so 3.0 appears as "3
  // %" and 0.5 as "0.5 %".
  const auto showGroup = [&](const std::string& group) {
    const float rate = row[kRateColumns[_crackleTypeIndex] + group].Float();
    Child<Text>(group + "Rate/Value")->SetText(fmt::format("{:g} %", rate));
    return rate;
  };
  const GroupRates rates{showGroup("OP"), showGroup("SP"), showGroup("Item")};
  // Every child of the rewards node needs a DetailsRewardBase, so nothing else may be placed
  // there.
  for (const auto& reward : Child(kRewards)->Children()) reward->Get<DetailsRewardBase>()->UpdateRate(rates);
}

void CrackleRatesPanel::ShowPowerInfoPanel(const std::string& powerCode) {
  // Closing the card destroys its node, so the handle is tested on each tap and a new card is
  // opened when there is none.
  if (!_powerInfoPanel) {
    _powerInfoPanel = OpenPopup<CracklePowerInfoPanelController>(PowerCardPanel::kBundle, PowerCardPanel::kTemplate);
  }
  _powerInfoPanel->SetPowerInfoPanel(powerCode);
  MusicManager::PlayEffect("TeamPowerInfoPanelSFX");
}

}  // namespace brisquel
