/*
 * Plays the opening of a gift, from the first tap to the button that closes it. Open makes the
 * popup, SetOpening stores the rarity and the rewards, and the tap starts Reveal, which reads
 * both. SetOpening must therefore come before the tap, or the gift opens with rarity 0 and no
 * rewards.
 */
#include "core/rewards/GiftOpeningController.h"

#include <fmt/format.h>

#include "core/assets/AssetBundlesManager.h"
#include "core/audio/MusicManager.h"
#include "core/game/MainCanvas.h"
#include "core/rewards/RewardRow.h"
#include "engine/animation/Animator.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"

namespace brisquel {

constexpr char kBundle[] = "gift_ui_opening";
constexpr char kGift[] = "Gift";
constexpr char kEndButton[] = "EndOpeningButton";

constexpr float kWindUpSeconds = 0.17f;
constexpr float kBurstSeconds = 0.08f;
constexpr float kFlashSeconds = 0.15f;

Handle<GiftOpeningController> GiftOpeningController::Open() {
  return OpenPopup<GiftOpeningController>(kBundle, "GiftOpening");
}

void GiftOpeningController::Awake() {
  Child<Button>("StartOpeningButton")->OnClick(this, &GiftOpeningController::StartOpening);
  Child<Button>(kEndButton)->OnClick(this, &GiftOpeningController::EndOpening);
}

// The rarity is stored before SetLook is called, because SetLook builds the sprite names from it.
void GiftOpeningController::SetOpening(int giftRarity, std::vector<rules::Reward> rewards) {
  _giftRarity = giftRarity;
  _rewards = std::move(rewards);
  SetLook(kGift, "GiftBase");
  SetLook("Cover", "GiftCover");
}

// Wraps the single reward in a list, so that Reveal handles both forms alike. The rarity still
// chooses the sound.
void GiftOpeningController::SetOpening(int giftRarity, std::string rewardCode, int rewardAmount) {
  _giftRarity = giftRarity;
  _rewards = {{std::move(rewardCode), rewardAmount}};
}

// A rarity without pictures of its own keeps the template's.
void GiftOpeningController::SetLook(std::string_view part, std::string_view sprite) const {
  // Rarity 2 looks for "GiftBase2" and "GiftCover2".
  const std::string name = fmt::format("{}{}", sprite, _giftRarity);
  if (Assets::Has<Sprite>(kBundle, name)) Child<Image>(part)->SetSprite(AssetBundlesManager::GetSprite(kBundle, name));
}

void GiftOpeningController::StartOpening() {
  Child("TapPanel")->Hide();
  // The popup's own animator stops and the gift's takes over before the timed steps begin.
  Get<Animator>()->Stop();
  Child<Animator>(kGift)->SetEnabled(true);
  StartRoutine(Reveal());
}

// Counted from the tap, the sound comes at 0.17 seconds, the flash at 0.25 and the rewards at 0.4.
// The end button waits for the row to finish, however many rewards it has.
Routine GiftOpeningController::Reveal() {
  co_await Seconds(kWindUpSeconds);
  const std::string sound = fmt::format("GiftOpening{}SFX", _giftRarity);
  // A rarity without a sound opens silently, with the same timing.
  if (MusicManager::HasEffect(sound)) MusicManager::PlayEffect(sound);
  co_await Seconds(kBurstSeconds);
  Child("WhiteFlash")->Show();
  co_await Seconds(kFlashSeconds);
  Child("RewardsArea")->Show();
  co_await Child<RewardRow>("Rewards")->Reveal(_rewards);
  Child(kEndButton)->Show();
}

}  // namespace brisquel
