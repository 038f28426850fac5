/*
 * Shows a claimed reward in a popup that cannot be closed until its announcement is over.
 * InitClaimAnim sets the title, locks the button, starts the timed routine and picks the picture;
 * Announce then plays the sound, shows the amount and unlocks the button. Points for a power that
 * already has all its stars take a longer path, in which the icon gives way to a conversion
 * animation.
 */
#include "core/rewards/ClaimedRewardAnimation.h"

#include <fmt/format.h>

#include "core/assets/AssetBundlesManager.h"
#include "core/audio/MusicManager.h"
#include "core/game/GameManagerScript.h"
#include "core/game/MainCanvas.h"
#include "core/rewards/PowerItemConversionAnimation.h"
#include "core/rewards/RewardArt.h"
#include "core/save/GameSaveManager.h"
#include "data/GeneralInfo.h"
#include "data/save/SaveKeys.h"
#include "engine/animation/Animator.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"
#include "engine/ui/Button.h"
#include "rules/PowerPoints.h"

namespace brisquel {

constexpr char kBundle[] = "generic_ui_claimedreward";
constexpr char kTutorialBundle[] = "intro_ui_tutorial";
constexpr char kIcon[] = "Icon";
constexpr char kAmountPlate[] = "AmountPlate";

constexpr float kEntranceSeconds = 0.65f;
constexpr float kHoldSeconds = 0.35f;
constexpr float kHoldBeforeConversionSeconds = 1;

constexpr Vec2 kPowerIconSize{198, 220};
constexpr Vec2 kPowerPlatePosition{0, -103};
constexpr Vec2 kConversionPosition{0, 40};
constexpr int kConversionOrder = 52;
constexpr float kConversionScale = 0.5f;

Handle<ClaimedRewardAnimation> ClaimedRewardAnimation::Open(std::string_view rewardType, std::string_view rewardCode,
                                                            int rewardValue, std::string_view claimedText) {
  const auto popup = OpenPopup<ClaimedRewardAnimation>(kBundle, "ClaimRewardPanel");
  popup->InitClaimAnim(rewardType, rewardCode, rewardValue, claimedText);
  return popup;
}

void ClaimedRewardAnimation::InitClaimAnim(std::string_view rewardType, std::string_view rewardCode, int rewardValue,
                                           std::string_view claimedText) {
  if (!claimedText.empty()) Child<Text>("Title")->SetText(claimedText);
  // Blocks the closing tap while Announce runs; its last steps allow it again.
  Get<Button>()->SetInteractable(false);
  Get<Button>()->OnClick(this, [this] { DestroyNode(); });

  // The saved stars are read for powers alone, and a power without a saved value counts as 0
  // stars. The answer is taken now and handed to the routine, so a later change of the save does
  // not alter this popup.
  const bool maxedPower = rewardType == kPower &&
                          GameSaveManager::LoadValueFromFile(keys::kPowerStars(rewardCode), 0) == rules::kMaxPowerStars;
  // The code is copied into a string, since the routine resumes after the caller's view may have
  // gone.
  StartRoutine(Announce(std::string(rewardCode), rewardValue, maxedPower));
  SetIcon(rewardType, rewardCode);
}

// Each type has its own source of pictures and its own layout changes. A type that matches none
// keeps the template's icon and layout.
void ClaimedRewardAnimation::SetIcon(std::string_view rewardType, std::string_view rewardCode) {
  const auto icon = Child<Image>(kIcon);
  if (rewardType == kCurrency) {
    ShowPictureOrNone(icon, [rewardCode] { return CurrencyIcon(rewardCode); });
  } else if (rewardType == kSkin) {
    ShowPictureOrNone(icon, [rewardCode] { return SkinIcon(rewardCode); });
    const auto caption = Child<Text>("Caption");
    caption->SetText(GeneralInfo::GetClassicSkinName(rewardCode));
    caption->GetNode()->Show();
  } else if (rewardType == kPower) {
    ShowPictureOrNone(icon, [rewardCode] { return PowerPointsIcon(rewardCode); });
    // Power pictures get a size of their own, and the amount plate is moved to go with it.
    icon->GetNode()->SetSize(kPowerIconSize);
    Child(kAmountPlate)->SetPosition(kPowerPlatePosition);
  } else if (rewardType == kTutorial) {
    icon->SetSprite(AssetBundlesManager::GetSprite(kTutorialBundle, rewardCode));
    // Tutorial pictures differ from the other icons in taking the sprite's own size, at scale 1.
    icon->SetNativeSize();
    icon->GetNode()->SetScale(1);
    // A picture alone does not say what was unlocked: its name and use go under it.
    AssetBundlesManager::Instantiate(kTutorialBundle, fmt::format("{}Name", rewardCode), GetNode());
  }
}

Routine ClaimedRewardAnimation::Announce(std::string rewardCode, int rewardValue, bool maxedPower) {
  co_await Seconds(kEntranceSeconds);
  MusicManager::PlayBundleEffect(kBundle, "ClaimedRewardSFX");
  // A single reward shows no amount: 1 leaves the plate as it is, 5 shows it with the number.
  if (rewardValue > 1) {
    Child(kAmountPlate)->Show();
    Child<Text>("Amount")->SetText(GameManagerScript::NumericFormat(rewardValue));
  }

  if (maxedPower) {
    // Awaited, so the button stays locked until the conversion has run its full time.
    co_await ConvertPowerPoints(rewardCode, rewardValue);
  } else {
    co_await Seconds(kHoldSeconds);
  }
  Get<Button>()->SetInteractable(true);
  Child("Prompt")->Show();
}

// Leaves the icon in view for a second, then swaps it for the conversion at a fixed place in the
// popup.
Routine ClaimedRewardAnimation::ConvertPowerPoints(std::string powerCode, int ppValue) {
  co_await Seconds(kHoldBeforeConversionSeconds);
  // Turned off before the icon is hidden and its scale read, so that this animator changes neither
  // in between.
  Get<Animator>()->SetEnabled(false);
  Child(kIcon)->Hide();

  const auto conversion = PowerItemConversionAnimation::Create(powerCode, GetNode(), kConversionPosition);
  // Magnified as the icon is, so that it takes the icon's place unnoticed.
  conversion->GetNode()->SetScale(Child(kIcon)->Scale());
  conversion->SetAnimation(powerCode, ppValue, kConversionOrder, kConversionScale);
  // SetAnimation is not awaited, so the length of the conversion is waited out here before
  // Announce goes on.
  co_await Seconds(PowerItemConversionAnimation::kSeconds);
}

}  // namespace brisquel
