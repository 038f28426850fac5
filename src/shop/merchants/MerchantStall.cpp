/*
 * Dresses one merchant's stall and plays its sold-out sequence. _isSold is the state that lasts:
 * ShowSoldState draws it at once, while PlaySouldOutAnim sets it and gets to the same look over
 * time.
 */
#include "shop/merchants/MerchantStall.h"

#include "core/assets/AssetBundlesManager.h"
#include "core/audio/MusicManager.h"
#include "data/GeneralInfo.h"
#include "engine/animation/Animator.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "rules/PowerPoints.h"

namespace brisquel {
namespace {

// The sound plays 0.35 seconds into the sequence, and the offer is hidden 0.15 seconds later, at
// half a second.
constexpr float kStampSeconds = 0.35f;
constexpr float kClearSeconds = 0.15f;

}  // namespace

void MerchantStall::InitPP(const Handle<ShopMerchantsPanelController>& controller, const MerchantOffer& offer) {
  const std::string rarity = GeneralInfo::GetPowerRarity(offer.powerCode);
  // A power of kRarityOp has a figure of its own, named after its code; the others share one.
  const std::string figure = rarity == rules::kRarityOp ? offer.powerCode + "HeroMerchant" : "SuperHeroMerchant";
  Get<Image>()->SetSprite(AssetBundlesManager::GetSprite(kMerchantsBundle, "MerchantPanel" + rarity));
  Child<Image>("Figure")->SetSprite(AssetBundlesManager::GetSprite(kMerchantsBundle, figure));
  Child<ShopPowerPPButton>("OfferButton")->InitPP(controller, offer);

  _isSold = offer.isSold;
  // A ClearCounter still waiting from the last sale would otherwise hide the new offer.
  StopAllRoutines();
  ShowSoldState();
  Show();
}

void MerchantStall::ShowSoldState() const {
  const auto offer = Child("Offer");
  offer->Get<Animator>()->Play("Idle");
  offer->SetAlpha(1);
  offer->SetShown(!_isSold);
  Child<Button>("OfferButton")->SetInteractable(!_isSold);
  Child("SoldOut")->SetShown(_isSold);
}

void MerchantStall::PlaySouldOutAnim() {
  // Set before the animation, so that a stall enabled again halfway through is drawn as sold.
  _isSold = true;
  Child<Button>("OfferButton")->SetInteractable(false);
  Child<Animator>("Offer")->Play("Sold");
  Child("SoldOut")->Show();
  Child<Animator>("SoldOut")->Play("SoldOutBumpAnimation");
  StartRoutine(ClearCounter());
}

Routine MerchantStall::ClearCounter() {
  co_await Seconds(kStampSeconds);
  MusicManager::PlayEffect("ClearedEffect");
  co_await Seconds(kClearSeconds);
  Child("Offer")->Hide();
}

}  // namespace brisquel
