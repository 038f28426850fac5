#include "map/worlds/WorldsMenuController.h"

#include "core/assets/AssetBundlesManager.h"
#include "core/game/GameManagerScript.h"
#include "core/link/NetworkManager.h"
#include "core/rewards/ClaimedRewardAnimation.h"
#include "core/save/GameSaveManager.h"
#include "data/GeneralInfo.h"
#include "data/save/Adventure.h"
#include "data/save/Profile.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "map/MapScreen.h"
#include "map/Progress.h"
#include "map/worlds/WorldButton.h"
#include "rules/AdventureMap.h"
#include "rules/Counters.h"

namespace brisquel {
namespace {

constexpr char kGiantGiftPath[] = "/api/adventure/getAdventureBigGift.php?pValue=";
constexpr char kWorldsBundle[] = "worlds_ui_sprites";

}  // namespace

void WorldsMenuController::Awake() {
  EnterMapScreen(GameState::WorldsMenu);
  _worldsPanel = Scenes::Child("WorldsPanel");
  _giantRewardsButtons = Scenes::Child("GiantGifts");
  for (int gift = 0; gift < rules::kGiantGifts; ++gift) {
    _giantRewardsButtons->ChildAt<Button>(gift)->OnClick(this, &WorldsMenuController::GetGiantReward, gift);
  }
  LoadWorlds();
  LoadGiantRewards();
}

void WorldsMenuController::LoadWorlds() const {
  const int totalWorlds = GeneralInfo::GetTotalWorlds();
  for (int world = 1; world <= totalWorlds; ++world) {
    const auto place = _worldsPanel->ChildAt(world - 1);
    const auto button = AssetBundlesManager::Instantiate(kWorldsBundle, "WorldButton", place)->Get<WorldButton>();
    const bool unlocked = save::IsWorldOpen(world);
    button->SetWorld(world, unlocked);
    if (!unlocked) continue;

    const auto [stars, medals] = GetWorldScores(world);
    button->SetStarTrophy(stars);
    if (const int trophy = WorldTrophies(medals)) {
      button->SetMedalTrophy(AssetBundlesManager::GetSprite(kWorldsBundle, fmt::format("MedalTrophy{}", trophy)));
    }
  }
}

void WorldsMenuController::LoadGiantRewards() const {
  const int claimed = save::ClaimedSteps(rules::ladder::kGiantGifts);
  const int reached = save::TotalStars() / rules::kStarsPerGiantGift;
  for (int gift = 0; gift < rules::kGiantGifts; ++gift) {
    const auto button = _giantRewardsButtons->ChildAt<Button>(gift);
    const bool claimable = gift == claimed && gift < reached;
    button->SetInteractable(claimable);
    button->Child("Claimable")->SetShown(claimable);
    button->Child("Claimed")->SetShown(gift < claimed);
  }
}

void WorldsMenuController::GetGiantReward(int buttonNum) {
  NetworkManager::ServerRequest(kGiantGiftPath, {buttonNum},
                                Bind(this, &WorldsMenuController::GetGiantRewardCallback, buttonNum));
}

void WorldsMenuController::GetGiantRewardCallback(int buttonNum) const {
  const auto [code, amount] = GeneralInfo::GetAdventureGiantGiftRewards(buttonNum);
  save::SetClaimedSteps(rules::ladder::kGiantGifts, buttonNum + 1);
  GameManagerScript::UpdateCurrency(code, amount);
  GameSaveManager::SyncFile();

  LoadGiantRewards();
  _giantRewardsButtons->ChildAt(buttonNum)->Child<Animator>("Claimed")->Play("ClearedLevelAnim");
  ClaimedRewardAnimation::Open(ClaimedRewardAnimation::kCurrency, code, amount);
}

}  // namespace brisquel
