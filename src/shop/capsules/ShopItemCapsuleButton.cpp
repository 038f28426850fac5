/*
 * Creates a capsule and dresses it as an offer or as sold. The caller runs Create, then either
 * InitItem or SetItemBought. Parts are looked up on each call and not kept from Awake, which is
 * why a capsule can be filled before it wakes.
 */
#include "shop/capsules/ShopItemCapsuleButton.h"

#include "core/assets/AssetBundlesManager.h"
#include "data/GeneralInfo.h"
#include "engine/animation/Animator.h"
#include "engine/render/Image.h"
#include "engine/render/particles/ParticleEmitter.h"
#include "engine/ui/Button.h"
#include "shop/Amounts.h"

namespace brisquel {
namespace {

constexpr char kBundle[] = "shop_ui_items";
// Indexed by the rarity of the item's currency, which must therefore be 0 to 2. Another rarity
// needs a colour here and its own ItemCapsuleBase sprite.
constexpr Color kItemsRarityColors[] = {Color::FromBytes(0, 177, 255), Color::FromBytes(255, 29, 0),
                                        Color::FromBytes(255, 255, 0)};

}  // namespace

Handle<ShopItemCapsuleButton> ShopItemCapsuleButton::Create(const Handle<Node>& grid, int slot) {
  const auto capsule = AssetBundlesManager::Instantiate(kBundle, "ItemCapsule", grid);
  capsule->SetName(fmt::format("Capsule{}", slot));
  return capsule->Get<ShopItemCapsuleButton>();
}

void ShopItemCapsuleButton::InitItem(const CapsuleOffer& offer) const {
  const int rarity = GeneralInfo::GetCurrencyRarity(offer.item.code);
  Get<Image>()->SetSprite(AssetBundlesManager::GetSprite(kBundle, fmt::format("ItemCapsuleBase{}", rarity)));
  Child<Image>("GlowEffect")->SetColor(kItemsRarityColors[rarity]);
  Child<ParticleEmitter>("ParticlesEffect")->SetStartColor(kItemsRarityColors[rarity]);
  ShowAmount(Child("Item"), offer.item);
  ShowPrice(Child("Cost"), offer.cost, GetNode());
  ShowAmount(Child("SpecialCurrency"), offer.bonus, "+ ");
}

void ShopItemCapsuleButton::PlayRefreshAnim(int shelf) const {
  // Shelves count from 0 but the animations from 1, so shelf 0 plays ItemCapsuleRefreshAnim1.
  Get<Animator>()->Play(fmt::format("ItemCapsuleRefreshAnim{}", shelf + 1));
}

// Nothing here undoes this: a slot comes back on sale as a new capsule.
void ShopItemCapsuleButton::SetItemBought() const {
  Get<Button>()->SetInteractable(false);
  Get<Image>()->SetSprite(AssetBundlesManager::GetSprite(kBundle, "ItemCapsuleBaseSold"));
  Child("Contents")->Hide();
  Child("SoldOut")->Show();
}

}  // namespace brisquel
