/*
 * Fills the currency cards and carries out their purchases. Each card is tied to its table entry
 * by index alone, and that index travels from the click through the request to the callback. The
 * wallet changes only in the callbacks, which then sync the save and start the flight from the
 * card that was bought.
 */
#include "shop/screen/ShopCurrencyPacks.h"

#include "core/game/GameManagerScript.h"
#include "core/link/NetworkManager.h"
#include "core/save/GameSaveManager.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "rules/Shop.h"
#include "shop/Amounts.h"

namespace brisquel {
namespace {

using rules::currency::kEmbers;
using rules::currency::kGolives;

constexpr char kBuyPath[] = "/api/shop/buyShopCurrency.php?pValue=";

}  // namespace

void ShopCurrencyPacks::Awake() {
  _buyGolivesButtons = Child("GolivesOffers");
  _buyEmbersButtons = Child("EmbersPacks");
  _toastLayer = Scenes::Child(kToastLayer);
  LoadGolivesButtons();
  LoadEmbersButton();
}

void ShopCurrencyPacks::LoadGolivesButtons() {
  // Offer 0 fills child 0, offer 1 child 1, and so on, so the scene needs a card for each offer,
  // in table order.
  for (int offerNum = 0; const rules::GolivesOffer& offer : rules::kGolivesOffers) {
    const auto card = _buyGolivesButtons->ChildAt(offerNum);
    ShowAmount(card->Child("Goods"), {kGolives, offer.golives});
    ShowPrice(card->Child("Buy"), {kEmbers, offer.embers}, card->Child("Buy"));
    // The click keeps the index from before the increment: the first card is bound to 0, and
    // offerNum is 1 for the next.
    card->Child<Button>("Buy")->OnClick(this, &ShopCurrencyPacks::BuyGolives, offerNum++);
  }
}

void ShopCurrencyPacks::BuyGolives(int offerNum) {
  const rules::GolivesOffer& offer = rules::kGolivesOffers[offerNum];
  // Only checks the funds. The Embers are taken in the callback, so a request without a successful
  // reply costs nothing here.
  if (!CheckFunds({kEmbers, offer.embers}, "Not Enough", _toastLayer)) return;
  NetworkManager::ServerRequest(kBuyPath, {offer.code, rules::kGolivesOfferMark},
                                Bind(this, &ShopCurrencyPacks::BuyGolivesOfferCallback, offerNum));
}

void ShopCurrencyPacks::BuyGolivesOfferCallback(int offerNum) const {
  const rules::GolivesOffer& offer = rules::kGolivesOffers[offerNum];
  GameManagerScript::UpdateCurrency(kEmbers, -offer.embers);
  Grant({kGolives, offer.golives});
  GameSaveManager::SyncFile();
  FlyToInventory(_buyGolivesButtons->ChildAt(offerNum)->WorldPosition(), {kGolives, offer.golives});
}

void ShopCurrencyPacks::LoadEmbersButton() {
  for (int packNum = 0; const rules::EmbersPack& pack : rules::kEmbersPacks) {
    const auto card = _buyEmbersButtons->ChildAt(packNum);
    ShowAmount(card->Child("Goods"), {kEmbers, pack.embers});
    card->Child<Button>("Buy")->OnClick(this, &ShopCurrencyPacks::SendPurchase, packNum++);
  }
}

void ShopCurrencyPacks::SendPurchase(int packNum) {
  // Sends the code alone, while a Golives offer adds its mark on the same path.
  NetworkManager::ServerRequest(kBuyPath, {rules::kEmbersPacks[packNum].code},
                                Bind(this, &ShopCurrencyPacks::BuyEmbersOfferCallback, packNum));
}

void ShopCurrencyPacks::BuyEmbersOfferCallback(int packNum) const {
  const rules::Reward pack{kEmbers, rules::kEmbersPacks[packNum].embers};
  Grant(pack);
  GameSaveManager::SyncFile();
  FlyToInventory(_buyEmbersButtons->ChildAt(packNum)->WorldPosition(), pack);
}

}  // namespace brisquel
