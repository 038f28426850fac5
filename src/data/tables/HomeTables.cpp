/*
 * Turns the lunchbox and mailbox tables into save keys. HomeTables pairs each table's name with a
 * rule: the lunchbox ones are put together from the shared rule builders, while the mailbox ones
 * are functions of their own. StoreMails also compares the incoming mails with the saved ones, so
 * that the mailbox badges follow what arrives and what disappears.
 */
#include "core/alerts/AlertsNotificationManager.h"
#include "core/save/GameSaveManager.h"
#include "data/save/Lunchboxes.h"
#include "data/tables/Rules.h"

namespace brisquel::tables {
namespace {

Rule Lunchboxes() {
  PlainKeys plain;
  // Slots count from 1 in both the key and the column: slot 2 reads LbSlot2 and UnlockDateSlot2.
  // An empty unlock date stays empty.
  for (int slot = 1; slot <= save::kMaxLunchboxSlots; ++slot) {
    plain.emplace_back(keys::kLunchboxCode(slot), fmt::format("LbSlot{}", slot));
    plain.emplace_back(keys::kLunchboxUnlockDate(slot), OptionalDateOf(fmt::format("UnlockDateSlot{}", slot)));
  }
  plain.emplace_back(keys::kLunchboxBar, "SpecialBarFillAmount");
  return Plain(plain);
}

void StoreMails(const Rows& rows) {
  const Json mails = By("MailCode", Record({{"mailName", "MailName"},
                                            {"mailMessage", "MailMessage"},
                                            {"mailExpirationDate", DateOf("MailExpireDate")},
                                            {"mailClaimable", "ClaimableFlag"}}))(rows);
  // Must be read before the save below replaces it, as the difference between the two decides the
  // badges.
  const Json known = GameSaveManager::LoadJson(keys::kMails, Json::Object());

  for (const std::string& code : mails.Keys()) {
    if (!known.Has(code)) AlertsNotificationManager::AddNotification(badge::kMailbox, code);
  }
  // Only opening a mail puts its badge out, and one that is gone can no longer be opened.
  for (const std::string& code : known.Keys()) {
    if (!mails.Has(code)) AlertsNotificationManager::RemoveNotification(badge::kMailbox, code);
  }
  GameSaveManager::SaveJson(keys::kMails, mails);
}

void StoreMailRewards(const Rows& rows) {
  const Cell reward =
      Record({{"rewardCode", "RewardCode"}, {"rewardValue", "RewardValue"}, {"rewardType", "RewardType"}});
  // Each mail gets a key of its own, holding a list even for a single reward. A mail without rows
  // here is not written at all.
  for (const auto& [mail, rewards] : By(Number("MailCode"), ListOf(reward))(rows).Members()) {
    GameSaveManager::SaveJson(keys::kMailRewards(mail), rewards);
  }
}

}  // namespace

RulesByTable HomeTables() {
  return {
      {"player_lunchboxes", Lunchboxes()},
      {"player_lunchboxrewards", Coded("RewardCode", {{keys::kLunchboxBarClaimed, "ClaimedFlag"}})},
      {kMailboxTable, StoreMails},
      {"player_mailboxreward", StoreMailRewards},
  };
}

}  // namespace brisquel::tables
