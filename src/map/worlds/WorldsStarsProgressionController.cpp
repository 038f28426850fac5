#include "map/worlds/WorldsStarsProgressionController.h"

#include "core/alerts/AlertsNotificationManager.h"
#include "core/game/GameManagerScript.h"
#include "core/link/NetworkManager.h"
#include "core/navigation/QuickMenuController.h"
#include "core/rewards/GiftOpeningController.h"
#include "core/save/GameSaveManager.h"
#include "data/GeneralInfo.h"
#include "data/save/Adventure.h"
#include "data/save/Profile.h"
#include "engine/render/text/Text.h"
#include "map/MapScreen.h"
#include "map/acts/WorldsSelectDifficultyController.h"
#include "map/worlds/WorldsProgressionRewardButton.h"
#include "rules/AdventureMap.h"
#include "rules/Counters.h"

namespace brisquel {
namespace {

using rules::kStarsPerGift;

constexpr char kWorldGiftPath[] = "/api/adventure/getAdventureWorldGiftRewards.php?pValue=";
constexpr char kActGiftPath[] = "/api/adventure/getAdventureActGiftRewards.php?pValue=";
constexpr int kGiftsInView = 2;
constexpr int kClaimedRarity = 0;

}  // namespace

void WorldsStarsProgressionController::Awake() {
  _rewardsBarImage = Child<Image>("RewardsBar/Fill");
}

void WorldsStarsProgressionController::Start() {
  // Only the acts' screen has one, and it has woken by now.
  if (const auto selector = Node::Find("DifficultyPanel"))
    _difficultySelector = selector->Get<WorldsSelectDifficultyController>();
  if (GameManagerScript::Instance()._gameState == GameState::WorldActsMenu) return ReloadDifficulty();
  _ladder = {.name = rules::ladder::kWorldGifts,
             .badgeGroup = badge::kWorldsStarGifts,
             .path = kWorldGiftPath,
             .stars = save::TotalStars(),
             .gifts = GeneralInfo::GetTotalWorlds() * rules::kStarsPerWorld / kStarsPerGift,
             .rewards = GeneralInfo::GetWorldsStarsGiftRewards()};
  SetSteps();
}

void WorldsStarsProgressionController::ReloadDifficulty() {
  const int world = GameManagerScript::Instance()._world;
  const int difficulty = SelectedDifficulty();
  _ladder = {.name = rules::ladder::ActGifts(world, difficulty),
             .badgeGroup = badge::StarGifts(world, difficulty),
             .path = kActGiftPath,
             .fields = {fmt::format("W{}", world), rules::DifficultyCode(difficulty)},
             .stars = save::Stars(world, difficulty),
             .gifts = rules::kStarsPerDifficulty / kStarsPerGift,
             .rewards = GeneralInfo::GetActsStarsGiftRewards(world, difficulty).value()};
  SetSteps();
}

void WorldsStarsProgressionController::SetSteps() const {
  const int claimed = save::ClaimedSteps(_ladder.name);
  // The window moves on once both its gifts are taken, and stays on the last two.
  const int stepsBefore = std::min(claimed - claimed % kGiftsInView, _ladder.gifts - kGiftsInView);
  for (int slot = 0; slot < kGiftsInView; ++slot) SetStep(slot, stepsBefore + slot + 1, claimed);

  const auto starsInView = static_cast<float>(_ladder.stars - stepsBefore * kStarsPerGift);
  _rewardsBarImage->SetFillAmount(starsInView / (kGiftsInView * kStarsPerGift));
}

void WorldsStarsProgressionController::SetStep(int slot, int step, int claimed) const {
  const int needed = step * kStarsPerGift;
  Child<Text>(fmt::format("StepText{}", slot))->SetText(fmt::format("{}/{}", std::min(_ladder.stars, needed), needed));

  const auto gift = Child<WorldsProgressionRewardButton>(fmt::format("StarGift{}", slot));
  gift->SetRarity(step <= claimed ? kClaimedRarity : _ladder.rewards[std::to_string(step)]["giftRarity"].Int());
  if (step <= claimed || _ladder.stars < needed) return gift->SetRewardLocked();
  gift->SetRewardUnlocked(step == claimed + 1);
}

void WorldsStarsProgressionController::GetReward() {
  const int claimed = save::ClaimedSteps(_ladder.name);
  Fields fields = _ladder.fields;
  fields.insert(fields.begin(), claimed);
  NetworkManager::ServerRequest(_ladder.path, fields,
                                Bind(this, &WorldsStarsProgressionController::GetRewardCallback, claimed + 1));
}

void WorldsStarsProgressionController::GetRewardCallback(int step) const {
  const std::string key = std::to_string(step);
  const Json gift = _ladder.rewards[key];
  std::vector<rules::Reward> rewards;
  for (const Json& reward : gift["rewards"].Items()) {
    rewards.push_back({reward["rewardCode"].Text(), reward["rewardValue"].Int()});
    GameManagerScript::UpdateCurrency(rewards.back().code, rewards.back().amount);
  }
  save::SetClaimedSteps(_ladder.name, step);
  AlertsNotificationManager::RemoveNotification(_ladder.badgeGroup, key);
  GameSaveManager::SyncFile();

  SetSteps();
  if (_difficultySelector) _difficultySelector->LoadNotification();
  QuickMenuController::RefreshBadges();
  GiftOpeningController::Open()->SetOpening(gift["giftRarity"].Int(), std::move(rewards));
}

}  // namespace brisquel
