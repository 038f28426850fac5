/*
 * Sends up to four copies of a currency's icon flying to the inventory button of the status bar.
 * InitAnim creates them and gives each its target; from then on each one runs alone, with Fly
 * setting the speed and the pauses while Update does the moving. The two share _move and _speed.
 */
#include "core/rewards/MoveToRewardAnimation.h"

#include "core/assets/AssetBundlesManager.h"
#include "core/audio/MusicManager.h"
#include "core/game/StatusBar.h"
#include "core/rewards/RewardArt.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"

namespace brisquel {

constexpr char kIcon[] = "Icon";

constexpr int kMostIcons = 4;
// One row for each number of icons.
constexpr Vec2 kStartOffsets[kMostIcons][kMostIcons] = {
    {{0, 0}},
    {{-0.3f, -0.1f}, {0.3f, 0.1f}},
    {{-0.3f, -0.3f}, {-0.18f, 0.12f}, {0.2f, -0.12f}},
    {{-0.4f, -0.4f}, {-0.15f, 0.15f}, {0.15f, -0.15f}, {0.4f, 0.4f}},
};

constexpr float kDriftSpeed = 0.05f;
constexpr float kRushSpeed = 0.4f;
constexpr float kArrivalDistance = 3;
constexpr float kDriftSeconds = 0.3f;
constexpr float kPauseSeconds = 0.2f;
constexpr float kCheckSeconds = 0.1f;
constexpr float kFadeSeconds = 0.25f;

void MoveToRewardAnimation::InitAnim(std::string_view rewardCode, int amount, Vec2 initial) {
  const auto flyer = AssetBundlesManager::GetAsset<Template>("currency_anim_flyingreward", "MoveToReward");
  const Sprite sprite = PictureOrNone([rewardCode] { return CurrencyIcon(rewardCode); });
  // Nothing to fly: the popup before it has already shown the reward's name and amount.
  if (!sprite) return;
  const Handle<StatusBar> bar = StatusBar::Find();

  // An amount of 10 flies four icons, and an amount of 2 flies two from the second row of offsets.
  // With 0 or less the loop does not run, so the row index count - 1 is never used below zero.
  const int count = std::min(amount, kMostIcons);
  for (int index = 0; index < count; ++index) {
    const auto icon = flyer.InstantiateWith<MoveTowardsReward>({}, initial + kStartOffsets[count - 1][index]);
    icon->Child<SpriteRenderer>(kIcon)->SetSprite(sprite);
    icon->SetInventory(bar->OpenInventoryButton()->Get<Animator>());
    icon->SetFinalPosition(bar->InventoryPos());
  }
}

// Moves by _speed on each update while _move is set; Fly changes both between its waits.
void MoveToRewardAnimation::MoveTowardsReward::Update() {
  if (_move) GetNode()->SetPosition(MoveTowards(GetNode()->Position(), _finalPos, _speed));
}

// Drifts slowly for 0.3 seconds, hangs still for 0.2, then rushes to the target. Arrival is
// checked every 0.1 seconds and counts from less than 3 units away, so the icon need not land
// exactly.
Routine MoveToRewardAnimation::MoveTowardsReward::Fly() {
  _speed = kDriftSpeed;
  _move = true;
  co_await Seconds(kDriftSeconds);
  _speed = kRushSpeed;
  // Holds the icon in place; the rush speed set above takes effect once _move is true again.
  _move = false;
  co_await Seconds(kPauseSeconds);
  _move = true;
  while (Length(_finalPos - GetNode()->Position()) >= kArrivalDistance) co_await Seconds(kCheckSeconds);
  Arrive();
}

void MoveToRewardAnimation::MoveTowardsReward::Arrive() {
  // The node goes after 0.25 seconds rather than at once, which leaves time for the fade started
  // below. _move stays set, so the icon can still close the last distance meanwhile.
  DestroyNode(kFadeSeconds);
  Child("Trail")->Hide();
  Child<Animator>(kIcon)->Play("MoveToFadeAnim");
  MusicManager::PlayEffect("RewardSpawnSFX");
  // The button's reaction is skipped when the handle is empty; the sound and the fade do not
  // depend on it.
  if (_inventory) _inventory->Play("InventoryButtonGetRewardsAnim");
}

}  // namespace brisquel
