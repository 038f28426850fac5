/*
 * Makes a collectible pop from the pool by its rarity's name, then gives it the picture of its
 * world and code and the essences of its rarity. The explosion follows when the pop wakes, and its
 * code is what gets tallied.
 */
#include "playfield/pops/ShowcasePopcorn.h"

#include "core/assets/AssetBundlesManager.h"
#include "data/GeneralInfo.h"
#include "engine/render/Screen.h"
#include "playfield/PlayfieldController.h"
#include "playfield/PopcornGameplayPool.h"
#include "playfield/pops/PopCodes.h"

namespace brisquel {

Handle<ShowcasePopcorn> ShowcasePopcorn::Create(int world, const std::string& code, int rarity) {
  const std::string rarityName = GeneralInfo::GetShowcaseRarityName(rarity);
  const auto pop = PopcornGameplayPool::CreatePop(rarityName).As<ShowcasePopcorn>();
  const Sprite picture = AssetBundlesManager::GetSprite(WorldBundle(world), code);
  Screen::Warm(picture);
  pop->Get<SpriteRenderer>()->SetSprite(picture);
  // Has to come before the first launch: waking runs CustomInit, which builds the explosion's
  // asset name from the rarity stored here.
  pop->SetShowcaseCode(code, rarityName);
  pop->SetEssences(GeneralInfo::GetPopEssences(rarity));
  return pop;
}

void ShowcasePopcorn::SetShowcaseCode(std::string code, std::string rarity) {
  _showcaseCode = std::move(code);
  _showcaseRarity = std::move(rarity);
}

void ShowcasePopcorn::CustomInit() {
  InitFuelPop(AssetBundlesManager::GetAsset<Template>(kFuelPopsBundle, _showcaseRarity + "PopExplosion"));
}

void ShowcasePopcorn::Tally() {
  PlayfieldController::Current().AddShowcasePopped(_showcaseCode);
}

}  // namespace brisquel
