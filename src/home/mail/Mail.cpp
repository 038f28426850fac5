/*
 * Reads mails and their rewards from the save, applies rewards to the player's data and deletes a
 * mail that is done with. The mails sit together in one object under their codes, while each
 * mail's rewards have a key of their own, so loading and removing both deal with two places. A
 * reward's type text chooses its picture, how it is kept and which popup it gets.
 */
#include "home/mail/Mail.h"

#include "core/alerts/AlertsNotificationManager.h"
#include "core/game/GameManagerScript.h"
#include "core/rewards/AvatarUnlockedPanelController.h"
#include "core/rewards/ClaimedRewardAnimation.h"
#include "core/rewards/RewardArt.h"
#include "core/save/GameSaveManager.h"
#include "data/save/SaveKeys.h"

namespace brisquel {
namespace {

constexpr char kAvatarType[] = "AVATAR";

std::vector<MailReward> LoadRewards(std::string_view mailCode) {
  std::vector<MailReward> rewards;
  // With nothing saved for the mail, the empty array stands in and the list of rewards comes back
  // empty.
  for (const Json& reward : GameSaveManager::LoadJson(keys::kMailRewards(mailCode), Json::Array()).Items()) {
    rewards.push_back({reward["rewardCode"].Text(), reward["rewardValue"].Int(), reward["rewardType"].Text()});
  }
  return rewards;
}

}  // namespace

Sprite MailReward::Picture() const {
  return PictureOrNone([this] {
    if (type == ClaimedRewardAnimation::kCurrency) return CurrencyIcon(code);
    if (type == ClaimedRewardAnimation::kSkin) return SkinIcon(code);
    return type == kAvatarType ? AvatarIcon(code) : Sprite();
  });
}

// A type that matches none of the branches changes nothing. Avatars and skins also raise a badge
// under their own code; currency does not.
void MailReward::Keep() const {
  if (type == ClaimedRewardAnimation::kCurrency) {
    GameManagerScript::UpdateCurrency(code, value);
  } else if (type == kAvatarType) {
    GameManagerScript::AddProfileAvatar(code);
    AlertsNotificationManager::AddNotification(badge::kAvatars, code);
  } else if (type == ClaimedRewardAnimation::kSkin) {
    GameManagerScript::AddClassicSkin(code);
    AlertsNotificationManager::AddNotification(badge::kShowcaseSkins, code);
  }
}

void MailReward::Show() const {
  if (type == ClaimedRewardAnimation::kCurrency || type == ClaimedRewardAnimation::kSkin) {
    ClaimedRewardAnimation::Open(type, code, value);
  } else if (type == kAvatarType) {
    AvatarUnlockedPanelController::Open({code});
  }
}

std::vector<Mail> Mail::LoadAll() {
  std::vector<Mail> mails;
  for (const auto& [code, entry] : GameSaveManager::LoadJson(keys::kMails, Json::Object()).Members()) {
    mails.push_back({.code = code,
                     .name = entry["mailName"].Text(),
                     .body = entry["mailMessage"].Text(),
                     .expires = ParseDate(entry["mailExpirationDate"].Text())});
    // Rewards are read just for a mail marked claimable. Any other keeps an empty list, which
    // hides its gift mark and its claim button.
    if (entry["mailClaimable"].Text() == kYes) mails.back().rewards = LoadRewards(code);
  }
  return mails;
}

void Mail::RemoveFromSave() const {
  // Loaded again rather than rebuilt from the mails in memory, so the other entries are written
  // back as the save has them now.
  Json mails = GameSaveManager::LoadJson(keys::kMails);
  mails.Remove(code);
  GameSaveManager::SaveJson(keys::kMails, mails);
  GameSaveManager::DeleteKey(keys::kMailRewards(code));
  // One sync after both keys are dealt with, so the entry and its rewards go together.
  GameSaveManager::SyncFile();
}

}  // namespace brisquel
