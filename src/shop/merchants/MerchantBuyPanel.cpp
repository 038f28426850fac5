/*
 * Fills the purchase popup from an offer and the player's saved power, and previews the gain on
 * the merchants bar and on the power. It reads the save but never changes it. Open ends in one of
 * two views: infusions when the PP would turn into them, otherwise the power's card with its stars
 * and PP bar. Awake has to find the parts before Open can use them.
 */
#include "shop/merchants/MerchantBuyPanel.h"

#include "core/assets/AssetBundlesManager.h"
#include "core/powers/PowerArt.h"
#include "core/rewards/RewardArt.h"
#include "core/save/GameSaveManager.h"
#include "core/widgets/FilledBar.h"
#include "data/GeneralInfo.h"
#include "data/save/SaveKeys.h"
#include "rules/Shop.h"
#include "shop/Amounts.h"
#include "shop/merchants/MerchantStall.h"

namespace brisquel {
namespace {

// Draws two fills: the bar at what is held now, and the preview at what would be held after the
// purchase. Holding 20 of 100 with a gain of 15 puts the preview at 0.35. The cast comes before
// the division, which would otherwise drop the fraction.
void PreviewGain(const Handle<Node>& bar, int held, int gain, int cap, std::string_view label) {
  bar->Get<FilledBar>()->SetBarAtFillingAndSetText(held, cap, label);
  bar->Child<Image>("Preview")->SetFillAmount(static_cast<float>(held + gain) / cap);
}

// The threshold of the evolution table, so that the preview agrees with the power's card in the team.
int GetNextUpgradeCost(int stars) {
  // Costs are looked up by the star to be reached, so a power with 2 stars is measured against the
  // entry for 3.
  return GeneralInfo::GetEvolutionCost(stars + 1).ppValue;
}

}  // namespace

void MerchantBuyPanel::Awake() {
  _buyPPPanelPPImage = Child<Image>("PPImage");
  _buyPPPanelPowerName = Child<Text>("PowerName/Label");
  _buyPPPanelPowerPP = Child<Text>("PowerPP");
  _buyPPPanelLuckyDropImage = Child("LuckyDropImage");
  _buyPPPanelRarityBG = Child<Image>("RarityBG");
  _buyPPPanelRarityEmblem = Child<Image>("RarityEmblem");
  _buyPPPanelPurchaseButton = Child("PurchaseButton");
  _buyPPPanelMerchantsBar = Child("BarPreview");
  _buyPPPanelInfusionImage = Child("Infusion");
  _buyPPPanelPowerCard = Child("PowerCard");
}

void MerchantBuyPanel::Open(const MerchantOffer& offer) const {
  // The offer knows only the power's code; its class, stars and PP so far come from the save.
  const save::Power power = save::LoadPower(offer.powerCode);
  const std::string rarity = GeneralInfo::GetPowerRarity(offer.powerCode);
  Show();
  ShowPictureOrNone(_buyPPPanelPPImage, [&offer] { return PowerPointsIcon(offer.powerCode); });
  _buyPPPanelPowerName->SetText(GeneralInfo::GetPowerName(offer.powerCode, power.powerClass));
  _buyPPPanelPowerPP->SetText(std::to_string(offer.powerPP));
  _buyPPPanelLuckyDropImage->SetShown(offer.isLuckyDrop);
  _buyPPPanelRarityBG->SetSprite(AssetBundlesManager::GetSprite(kMerchantsBundle, "BuyPowerBG" + rarity));
  _buyPPPanelRarityEmblem->SetSprite(AssetBundlesManager::GetSprite(kMerchantsBundle, "RarityEmblem" + rarity));
  ShowPrice(_buyPPPanelPurchaseButton, offer.cost, _buyPPPanelPurchaseButton);
  PreviewGain(_buyPPPanelMerchantsBar, GameSaveManager::LoadValueFromFile(keys::kMerchantsBar, 0), offer.barFillValue,
              rules::kFullMerchantsBar, fmt::format("+ {} %", offer.barFillValue));

  // Asks the rules what the purchase would yield, without granting it. The optional picks the
  // view, so exactly one of the two nodes is shown, and a popup opened earlier for another offer
  // leaves nothing behind.
  const auto infusions = rules::AddPP(rarity, power.stars, offer.powerPP).infusions;
  _buyPPPanelInfusionImage->SetShown(infusions.has_value());
  _buyPPPanelPowerCard->SetShown(!infusions);
  if (infusions) return ShowAmount(_buyPPPanelInfusionImage, *infusions);
  ShowPowerCard(offer, power);
}

void MerchantBuyPanel::ShowPowerCard(const MerchantOffer& offer, const save::Power& power) const {
  const auto card = _buyPPPanelPowerCard->Get<Image>();
  ShowPictureOrNone(card, [&] { return PowerCardPicture(offer.powerCode, power.powerClass); });
  PreviewGain(card->Child("PPBar"), power.pp, offer.powerPP, GetNextUpgradeCost(power.stars),
              fmt::format("+ {}", offer.powerPP));
  // Stars light up by position: with 3 stars, those at index 0, 1 and 2 are shown and the rest
  // hidden.
  for (const auto& star : card->Child("Stars")->Children()) star->SetShown(star->SiblingIndex() < power.stars);
}

}  // namespace brisquel
